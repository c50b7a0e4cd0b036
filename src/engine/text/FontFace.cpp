// FreeType rasterises, HarfBuzz shapes; both read the same bytes, which
// the face keeps alive. Each face has its own FreeType library so that no
// state is shared between faces or left behind when the last one goes.
// FreeType's face is opened for the first glyph drawn: HarfBuzz answers the
// rest, and a CJK face that only stands by as a fallback would hold about a
// megabyte of FreeType's tables (opening one takes about a millisecond).
#include "engine/text/FontFace.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// A font file mapped read-only: only the pages that shaping and
// rasterising touch are read in, and the system may drop them again, so a
// large collection (the CJK faces) costs little until its glyphs are drawn.
struct MappedFile {
  // Stays null for an empty file, since a mapping of zero bytes is refused; FromBytes then reports
  // that there is no data.
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (data) munmap(const_cast<std::uint8_t*>(data), size);
  }
};

// Collection files hold several faces (Japanese, Korean, Chinese); loading
// each from the same file shares one mapping of it.
std::shared_ptr<const MappedFile> MapShared(const std::filesystem::path& path, std::string& error) {
  static std::mutex mutex;
  // Weak references, so the cache by itself keeps no file mapped: the mapping ends with the last
  // face that uses it, and a later load maps the file again.
  static std::map<std::filesystem::path, std::weak_ptr<const MappedFile>> cache;
  std::error_code ec;
  // Different spellings of a path (through a symlink or `..`) resolve to one key and so share one
  // mapping.
  auto key = std::filesystem::weakly_canonical(path, ec);
  if (ec) key = path;
  std::lock_guard lock(mutex);
  if (auto it = cache.find(key); it != cache.end())
    if (auto mapped = it->second.lock()) return mapped;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open the file";
    return nullptr;
  }
  struct stat info {};
  auto mapped = std::make_shared<MappedFile>();
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "cannot read the file";
  } else if (info.st_size > 0) {
    void* at = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) {
      error = "cannot read the file";
    } else {
      mapped->data = static_cast<const std::uint8_t*>(at);
      mapped->size = static_cast<std::size_t>(info.st_size);
    }
  }
  // The mapping outlives its descriptor, so the descriptor can go at once, whether or not mapping
  // worked.
  close(fd);
  if (!error.empty()) return nullptr;
  std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
  cache[key] = mapped;
  return mapped;
}

std::uint32_t NextId() {
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

// Three box blurs approach a Gaussian; `radius` is the reach of all three.
void Blur(GlyphBitmap& bitmap, float radius) {
  // Each pass reaches `box` pixels to either side, at least one. A radius of 6 gives a box of 2,
  // so a pass averages 5 pixels and three reach 6. `pad` is that full reach, so nothing is cut
  // off: a 10x10 glyph becomes 22x22.
  int box = std::max(1, static_cast<int>(std::lround(radius / 3.0f)));
  int pad = 3 * box;
  int w = bitmap.width + 2 * pad, h = bitmap.height + 2 * pad;
  std::vector<float> a(static_cast<std::size_t>(w * h), 0.0f), b(a.size());
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      a[static_cast<std::size_t>((y + pad) * w + x + pad)] =
          bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
  // Averages along rows or columns with a running sum, so the cost per pixel doesn't grow with the
  // box. Pixels beyond the ends count as zero while the divisor stays 2 * box + 1, which lets the
  // edges fade out.
  auto pass = [&](std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
    int length = horizontal ? w : h, lines = horizontal ? h : w;
    float scale = 1.0f / static_cast<float>(2 * box + 1);
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) -> std::size_t {
        return static_cast<std::size_t>(horizontal ? line * w + i : i * w + line);
      };
      float sum = 0;
      for (int i = -box; i <= box; ++i)
        if (i >= 0 && i < length) sum += src[at(i)];
      for (int i = 0; i < length; ++i) {
        dst[at(i)] = sum * scale;
        int out = i - box, in = i + box + 1;
        if (out >= 0) sum -= src[at(out)];
        if (in < length) sum += src[at(in)];
      }
    }
  };
  // A box blur splits into a horizontal and a vertical pass; ending on the vertical one leaves the
  // result in `a`.
  for (int i = 0; i < 3; ++i) {
    pass(a, b, true);
    pass(b, a, false);
  }
  bitmap.pixels.assign(a.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    bitmap.pixels[i] = static_cast<std::uint8_t>(std::clamp(std::lround(a[i]), 0L, 255L));
  bitmap.width = w;
  bitmap.height = h;
  // The corner moves out by `pad` so that the glyph itself stays where it was; top grows upwards,
  // hence the plus.
  bitmap.left -= pad;
  bitmap.top += pad;
}

}  // namespace

struct FontFace::Impl {
  std::shared_ptr<const void> keep;  // whatever holds the bytes: a vector or a mapping
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  int faceIndex = 0;
  FT_Library library = nullptr;
  FT_Face face = nullptr;  // opened by Rasterize
  FT_Stroker stroker = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbFace = nullptr;
  hb_font_t* hbFont = nullptr;
  int sizedFor = 0;  // the pixel size FreeType is set to

  // Opens FreeType's face on first use and keeps it. A new face has no size set, so sizedFor
  // returns to 0, which no clamped pixel size equals, and Rasterize then sets the size before it
  // loads a glyph.
  bool OpenFace() {
    if (face) return true;
    sizedFor = 0;
    return FT_New_Memory_Face(library, data, static_cast<FT_Long>(size), faceIndex, &face) == 0;
  }

  // Users go before what they use: the stroker and the face before their library, and all of them
  // before the bytes, since `keep` is a member and is released only after this body. The null
  // checks let FromBytes give up halfway.
  ~Impl() {
    if (hbFont) hb_font_destroy(hbFont);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

FontFace::FontFace() : _impl(std::make_unique<Impl>()), _id(NextId()) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& path, int faceIndex) {
  return Load(path, faceIndex, path.string());
}

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& path, int faceIndex,
                                         std::string label) {
  std::string error;
  auto mapped = MapShared(path, error);
  if (!mapped) {
    Log::Error("[Font] Cannot load {}: {}", label, error);
    return nullptr;
  }
  // Read before the move: the arguments below may be evaluated in any order, so `mapped` could
  // already be empty there.
  const auto* data = mapped->data;
  const auto size = mapped->size;
  return FromBytes(std::move(mapped), data, size, faceIndex, std::move(label));
}

std::shared_ptr<FontFace> FontFace::FromMemory(Bytes bytes, int faceIndex, std::string label) {
  const std::uint8_t* data = bytes ? bytes->data() : nullptr;
  const std::size_t size = bytes ? bytes->size() : 0;
  return FromBytes(std::move(bytes), data, size, faceIndex, std::move(label));
}

// Files and memory meet here. FreeType's face is opened only to check the bytes and read the name
// and slant, then closed; HarfBuzz's objects stay for shaping and coverage. An early return drops
// `font`, whose Impl frees whatever was made so far.
std::shared_ptr<FontFace> FontFace::FromBytes(std::shared_ptr<const void> keep, const std::uint8_t* data,
                                              std::size_t size, int faceIndex, std::string label) {
  if (label.empty()) label = "font in memory";
  if (!data || size == 0) {
    Log::Error("[Font] Cannot load {}: no data", label);
    return nullptr;
  }
  std::shared_ptr<FontFace> font(new FontFace());
  Impl& impl = *font->_impl;
  impl.keep = std::move(keep);
  impl.data = data;
  impl.size = size;
  impl.faceIndex = faceIndex;
  if (FT_Init_FreeType(&impl.library) != 0) {
    Log::Error("[Font] Cannot load {}: the rasteriser did not start", label);
    return nullptr;
  }
  // FreeType takes a negative index as a query about the file rather than a face to open, so those
  // are turned away first.
  if (faceIndex < 0 || FT_New_Memory_Face(impl.library, impl.data, static_cast<FT_Long>(impl.size), faceIndex,
                                          &impl.face) != 0) {
    Log::Error("[Font] Cannot load {}: no face {} in it", label, faceIndex);
    return nullptr;
  }
  if (!FT_IS_SCALABLE(impl.face)) {
    Log::Error("[Font] Cannot load {}: only scalable outlines are supported", label);
    return nullptr;
  }
  // The stroker belongs to the library, not to the face, so it survives the FT_Done_Face below.
  FT_Stroker_New(impl.library, &impl.stroker);

  // No copy is made and no release callback given: the blob borrows the bytes that `keep` holds.
  impl.blob = hb_blob_create(reinterpret_cast<const char*>(impl.data), static_cast<unsigned>(impl.size),
                             HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  impl.hbFace = hb_face_create(impl.blob, static_cast<unsigned>(faceIndex));
  impl.hbFont = hb_font_create(impl.hbFace);
  font->_unitsPerEm = static_cast<int>(hb_face_get_upem(impl.hbFace));
  // One HarfBuzz unit is now one font unit, so dividing by the units per em gives ems: an advance
  // of 500 in a 2000-unit face is 0.25.
  hb_font_set_scale(impl.hbFont, font->_unitsPerEm, font->_unitsPerEm);

  font->_family = impl.face->family_name ? impl.face->family_name : "";
  font->_weight = static_cast<int>(std::lround(hb_style_get_value(impl.hbFont, HB_STYLE_TAG_WEIGHT)));
  font->_italic = hb_style_get_value(impl.hbFont, HB_STYLE_TAG_ITALIC) > 0.5f ||
                  (impl.face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  FT_Done_Face(impl.face);
  impl.face = nullptr;

  const float em = static_cast<float>(font->_unitsPerEm);
  hb_font_extents_t extents{};
  hb_font_get_h_extents(impl.hbFont, &extents);
  font->_metrics.ascent = static_cast<float>(extents.ascender) / em;
  // HarfBuzz gives a descender below the baseline as negative: -200 of 1000 units becomes 0.2
  // here.
  font->_metrics.descent = static_cast<float>(-extents.descender) / em;
  font->_metrics.lineGap = static_cast<float>(extents.line_gap) / em;
  if (font->_metrics.ascent + font->_metrics.descent <= 0) {
    // A face without usable vertical metrics still needs lines that don't overlap.
    font->_metrics.ascent = 0.8f;
    font->_metrics.descent = 0.2f;
  }
  hb_codepoint_t space = 0;
  if (hb_font_get_nominal_glyph(impl.hbFont, ' ', &space))
    font->_spaceAdvance = static_cast<float>(hb_font_get_glyph_h_advance(impl.hbFont, space)) / em;
  return font;
}

// An unreadable or empty file gives 0 without a log line. `mapped` has to outlive the blob, which
// borrows its bytes.
int FontFace::CountFaces(const std::filesystem::path& path) {
  std::string error;
  auto mapped = MapShared(path, error);
  if (!mapped || mapped->size == 0) return 0;
  hb_blob_t* blob =
      hb_blob_create(reinterpret_cast<const char*>(mapped->data), static_cast<unsigned>(mapped->size),
                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  unsigned count = hb_face_count(blob);
  hb_blob_destroy(blob);
  return static_cast<int>(count);
}

bool FontFace::HasCharacter(char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_impl->hbFont, c, &glyph) != 0;
}

hb_font_t* FontFace::ShapingFont() const {
  return _impl->hbFont;
}

// Grows the outline before rendering and blurs last, so a shadow includes the growth. The const
// covers only the pointer to Impl: a call may open FreeType's face and change its size. A glyph
// that fails to load or render comes back empty, like one that draws nothing.
GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, int pixelSize, float dilate, float blur) const {
  GlyphBitmap result;
  Impl& impl = *_impl;
  pixelSize = std::clamp(pixelSize, 1, 2048);
  if (!impl.OpenFace()) return result;
  if (impl.sizedFor != pixelSize) {
    if (FT_Set_Pixel_Sizes(impl.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return result;
    // Recorded only on success, so a size that was refused is tried again next time.
    impl.sizedFor = pixelSize;
  }
  // Light hinting snaps horizontal stems to the pixel grid without moving
  // advances, so the layout (which uses unhinted advances) stays true.
  if (FT_Load_Glyph(impl.face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return result;
  FT_Glyph image = nullptr;
  // A copy apart from the face's glyph slot, which the steps below replace; it must end in
  // FT_Done_Glyph.
  if (FT_Get_Glyph(impl.face->glyph, &image) != 0) return result;
  if (dilate > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The radius is in 64ths of a pixel: a dilate of 1.5 becomes 96.
    FT_Stroker_Set(impl.stroker, static_cast<FT_Fixed>(std::lround(dilate * 64.0f)), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outside border alone fills the glyph grown by the stroke's width.
    FT_Glyph_StrokeBorder(&image, impl.stroker, false, true);
  }
  // On success the outline is freed and `image` becomes the bitmap glyph; on failure it still
  // holds the outline. Either way FT_Done_Glyph below frees what is left.
  if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    if (bitmap.width > 0 && bitmap.rows > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      result.width = static_cast<int>(bitmap.width);
      result.height = static_cast<int>(bitmap.rows);
      result.left = bitmapGlyph->left;
      result.top = bitmapGlyph->top;
      result.pixels.resize(static_cast<std::size_t>(result.width * result.height));
      for (int y = 0; y < result.height; ++y) {
        // Rows may carry spare bytes, so they are copied one by one. A negative pitch puts the
        // bottom row first in memory: with 3 rows and a pitch of -4, row 0 starts at byte 8.
        const std::uint8_t* row = bitmap.pitch >= 0 ? bitmap.buffer + y * bitmap.pitch
                                                    : bitmap.buffer + (result.height - 1 - y) * -bitmap.pitch;
        std::copy_n(row, result.width, result.pixels.begin() + static_cast<std::ptrdiff_t>(y * result.width));
      }
    }
  }
  FT_Done_Glyph(image);
  // An empty glyph is left alone: Blur would pad it into a blank bitmap that takes room in the
  // atlas.
  if (blur > 0 && result.width > 0) Blur(result, blur);
  return result;
}

}  // namespace engine

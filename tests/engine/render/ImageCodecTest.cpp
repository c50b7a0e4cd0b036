// Pictures from bytes: PNG both ways, still and animated WebP, and input
// that is damaged or too large to trust.
#include "engine/render/ImageCodec.h"
#include "support/Paths.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstring>

using namespace engine;

namespace {

// Red follows the column, green the row and blue the seed, so swapped axes, mixed channels or the
// wrong frame show up in a byte comparison. Pattern(4, 4, 60) has {76, 32, 60, 254} at (1, 2).
// Alpha stays above zero at the sizes used here, which matters because a lossless WebP encoder may
// alter the colour of fully transparent pixels.
PixelImage Pattern(int w, int h, std::uint8_t seed) {
  PixelImage image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.Set(x, y,
                {static_cast<std::uint8_t>(x * 16 + seed), static_cast<std::uint8_t>(y * 16), seed,
                 static_cast<std::uint8_t>(255 - x)});
  return image;
}

std::vector<std::uint8_t> LosslessWebp(const PixelImage& image) {
  std::uint8_t* out = nullptr;
  // The stride is in bytes, four per pixel. The library allocates the output, so it is copied into
  // the vector and then released with WebPFree.
  size_t size = WebPEncodeLosslessRGBA(image.data(), image.width(), image.height(), image.width() * 4, &out);
  std::vector<std::uint8_t> bytes(out, out + size);
  WebPFree(out);
  return bytes;
}

// Appends the low byte first, as RIFF wants: 40 becomes 40, 0, 0, 0.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put24(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 3; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// The tag must have four characters. The size field leaves out the padding byte that keeps chunks
// at even offsets: a 5-byte payload declares 5 but takes 4 + 4 + 5 + 1 = 14 bytes.
void Chunk(std::vector<std::uint8_t>& b, const char* tag, const std::vector<std::uint8_t>& payload) {
  b.insert(b.end(), tag, tag + 4);
  Put32(b, static_cast<std::uint32_t>(payload.size()));
  b.insert(b.end(), payload.begin(), payload.end());
  if (payload.size() % 2) b.push_back(0);
}

// An animated WebP of full-canvas lossless frames, each shown `ms` long.
std::vector<std::uint8_t> AnimatedWebp(const std::vector<PixelImage>& frames, int ms) {
  // The first frame sets the canvas, so the list must not be empty and all frames must share one
  // size.
  int w = frames[0].width(), h = frames[0].height();
  std::vector<std::uint8_t> body{'W', 'E', 'B', 'P'};
  std::vector<std::uint8_t> vp8x{0x12, 0, 0, 0};  // animation and alpha
  // The format stores dimensions less one, so a width of 4 is written as 3.
  Put24(vp8x, static_cast<std::uint32_t>(w - 1));
  Put24(vp8x, static_cast<std::uint32_t>(h - 1));
  Chunk(body, "VP8X", vp8x);
  std::vector<std::uint8_t> anim;
  Put32(anim, 0);  // background
  anim.push_back(0);
  anim.push_back(0);  // loop for ever
  Chunk(body, "ANIM", anim);
  for (auto& f : frames) {
    auto still = LosslessWebp(f);
    std::vector<std::uint8_t> frame;
    // The two zeros are the frame's x and y offsets, which put it at the canvas corner.
    Put24(frame, 0);
    Put24(frame, 0);
    Put24(frame, static_cast<std::uint32_t>(w - 1));
    Put24(frame, static_cast<std::uint32_t>(h - 1));
    Put24(frame, static_cast<std::uint32_t>(ms));
    frame.push_back(0x02);  // no blending, no disposal
    // The still's image chunk, without its RIFF header.
    frame.insert(frame.end(), still.begin() + 12, still.end());
    Chunk(body, "ANMF", frame);
  }
  std::vector<std::uint8_t> file{'R', 'I', 'F', 'F'};
  // The RIFF size counts from the WEBP tag on, without the eight bytes of tag and size before it.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

TEST(ImageCodec, PngWrittenToDiskReadsBackThePixels) {
  PixelImage image = Pattern(7, 5, 3);
  auto path = test::TempDir() / "picture.png";
  ASSERT_TRUE(WritePng(path, image));
  auto back = LoadImageFile(path);
  ASSERT_TRUE(back);
  // Size is compared apart from the bytes, because a 5 x 7 picture would hold just as many.
  EXPECT_EQ(back->size(), image.size());
  EXPECT_EQ(back->bytes(), image.bytes());
}

TEST(ImageCodec, StillWebpDecodesLosslessly) {
  PixelImage image = Pattern(6, 4, 9);
  auto back = DecodeImage(LosslessWebp(image));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bytes(), image.bytes());
}

TEST(ImageCodec, AnimatedWebpGivesEveryFrameWithItsTimesAndRewinds) {
  std::vector<PixelImage> frames{Pattern(4, 4, 10), Pattern(4, 4, 60), Pattern(4, 4, 120)};
  auto bytes = AnimatedWebp(frames, 40);
  ClipDecoder clip(bytes);
  ASSERT_TRUE(clip.Valid()) << clip.Error();
  EXPECT_EQ(clip.frameCount(), 3);
  EXPECT_EQ(clip.size(), glm::ivec2(4, 4));
  for (int i = 0; i < 3; ++i) {
    auto frame = clip.Next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->image.bytes(), frames[static_cast<std::size_t>(i)].bytes()) << "frame " << i;
    // Start times add up the durations before them: 0, 40 and 80.
    EXPECT_EQ(frame->shownAt.count(), 40 * i);
    EXPECT_EQ(frame->duration.count(), 40);
  }
  // Next ends after the last frame although the file asks to loop for ever; starting over takes a
  // Rewind.
  EXPECT_FALSE(clip.Next());
  clip.Rewind();
  auto first = clip.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->image.bytes(), frames[0].bytes());
  // Read as a still picture, a clip gives its first frame.
  auto still = DecodeImage(bytes);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->bytes(), frames[0].bytes());
}

TEST(ImageCodec, DamagedOrHugePicturesAreRefusedWithAReason) {
  auto png = EncodePng(Pattern(8, 8, 1));
  std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  // A PNG header that claims 100000 x 100000 pixels.
  std::vector<std::uint8_t> huge = png;
  auto put = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      huge[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  // Width follows the 8-byte signature and the header chunk's length and type, 8 + 4 + 4 = 16, and
  // height comes next at 20. Unlike RIFF, PNG puts the high byte first.
  put(16, 100000);
  put(20, 100000);
  std::vector<std::uint8_t> webp = LosslessWebp(Pattern(4, 4, 2));
  ASSERT_GT(webp.size(), 6u);
  // The tail goes but the sizes in the headers stay, so they now promise more data than there is.
  webp.erase(webp.end() - 6, webp.end());
  for (auto* bytes : {&cut, &huge, &webp}) {
    // Declared inside the loop, so a reason left by one picture cannot pass for the next one's.
    std::string why;
    EXPECT_FALSE(DecodeImage(*bytes, &why));
    EXPECT_FALSE(why.empty());
  }
  // Empty input is refused too, and the reason argument may be left out.
  EXPECT_FALSE(DecodeImage(std::vector<std::uint8_t>{}));
  EXPECT_FALSE(ClipDecoder(cut).Valid());
}

}  // namespace

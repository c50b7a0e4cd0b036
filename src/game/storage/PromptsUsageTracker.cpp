/*
 * Records used texts per picture and builds the file from cached pieces, one per picture. A change
 * drops that picture's piece and sets _changed; Save then makes the missing pieces and queues a
 * function that joins them. The list holds the pictures in file order, while the index maps names
 * to list positions, so both must change together.
 */
#include "game/storage/PromptsUsageTracker.h"

#include "game/storage/UsageShapes.h"

#include <vector>

namespace Quibbel::Clues::Prompts {
namespace {

using PromptLists = OrderedMap<Storage::NameLists>;

// The picture's member of the file's object, as the whole file indents it.
std::string MemberText(const std::string& name, const UsedPrompts::Difficulties& difficulties) {
  engine::Json member = engine::Json::object();
  member[name] = engine::JsonWriter::ToJson(Storage::ToLists(difficulties));
  // Four characters go, two at each end, which leaves the member with its indentation and no line
  // break after it.
  std::string text = engine::JsonWriter::Dump(member, 2);
  // "{\n" + the member + "\n}"
  return text.substr(2, text.size() - 4);
}

}  // namespace

const UsedPrompts::Difficulties* UsedPrompts::Find(std::string_view name) const {
  auto it = _index.find(name);
  return it == _index.end() ? nullptr : &it->second->difficulties;
}

const UsedPrompts::Difficulties& UsedPrompts::operator[](std::string_view name) const {
  static const Difficulties None;
  const Difficulties* found = Find(name);
  return found ? *found : None;
}

UsedPrompts::Entry& UsedPrompts::Get(const std::string& name) {
  auto it = _index.find(name);
  if (it != _index.end()) return *it->second;
  // List iterators stay valid when other entries come or go, so the index can store them.
  auto entry = _entries.insert(_entries.end(), Entry{name, {}, nullptr});
  _index.emplace(name, entry);
  return *entry;
}

void UsedPrompts::Erase(Entries::iterator entry) {
  // The index goes first, since the lookup reads the name from the entry that the next line
  // destroys.
  _index.erase(_index.find(entry->name));
  _entries.erase(entry);
}

PromptsUsageTracker::PromptsUsageTracker()
    : _file(FileName, "[PromptsUsageTracker] Failed to load used prompts: ",
            "[PromptsUsageTracker] Failed to save used prompts: ") {}

void PromptsUsageTracker::Load() {
  auto lists = _file.Load<PromptLists>();
  if (!lists) return;
  _data = {};
  for (const auto& [entry, difficulties] : *lists)
    _data.Get(entry).difficulties = Storage::ToSets(difficulties);
  // Loaded entries have no cached text yet, so the next Save builds every piece.
  _changed = true;
}

void PromptsUsageTracker::MarkUsed(const std::string& entryName, const std::string& difficulty,
                                   const std::string& prompt) {
  auto& entry = _data.Get(entryName);
  // A repeated text leaves the cached piece correct, so nothing needs saving.
  if (!entry.difficulties[difficulty].Add(prompt) && entry.text) return;
  entry.text.reset();
  _changed = true;
}

void PromptsUsageTracker::ClearUsed(const std::string& entryName, const std::string& difficulty) {
  auto it = _data._index.find(entryName);
  if (it == _data._index.end()) return;
  auto entry = it->second;
  // Nothing was recorded for this difficulty, so the cached piece stays valid.
  if (entry->difficulties.erase(difficulty) == 0) return;
  _changed = true;
  if (entry->difficulties.empty())
    _data.Erase(entry);
  else
    entry->text.reset();
}

void PromptsUsageTracker::Save() {
  if (!_changed && _file.Holds()) return;
  // Only the pictures changed since the last save are made again; the
  // writer joins the parts.
  std::vector<std::shared_ptr<const std::string>> members;
  members.reserve(_data._entries.size());
  for (auto& entry : _data._entries) {
    if (!entry.text)
      entry.text = std::make_shared<const std::string>(MemberText(entry.name, entry.difficulties));
    members.push_back(entry.text);
  }
  _changed = false;
  // The function shares the immutable strings; a later mark only resets the entry's own pointer,
  // so the queued content stays as it was.
  _file.SaveText([members = std::move(members)] {
    if (members.empty()) return std::string("{}");
    // Four for the outer braces and their line breaks, two per member for a separator. Members of
    // 10 and 20 bytes reserve 38 and use 36.
    std::size_t size = 4;
    for (const auto& member : members) size += member->size() + 2;
    std::string text;
    text.reserve(size);
    text += "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (i > 0) text += ",\n";
      text += *members[i];
    }
    text += "\n}";
    return text;
  });
}

void PromptsUsageTracker::ClearAll() {
  _data = {};
  _changed = true;
  _file.Delete();
}

}  // namespace Quibbel::Clues::Prompts

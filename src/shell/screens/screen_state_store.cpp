#include "shell/screens/screen_state_store.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "kit/core/log.h"
#include "kit/services/damaged_saves.h"
#include "shell/screens/screen_director.h"

namespace tarn {
namespace {

constexpr std::string_view Directory = "screens";
constexpr std::string_view FileEnding = ".dat";
constexpr std::string_view IndexFile = "index.dat";

// A name's length is written seven bits to a byte, lowest first; the top bit says "more follow".
constexpr unsigned MoreBytes = 0x80;
constexpr int MaxLengthBits = 35;

std::string PathOf(std::string_view file) {
  return std::string(Directory).append("/").append(file);
}

std::string ScreenFile(int ordinal) {
  return "screen" + std::to_string(ordinal) + std::string(FileEnding);
}

std::string ScreenPath(int ordinal) { return PathOf(ScreenFile(ordinal)); }

// Only the names that the store writes: screen12.dat, but not screen012.dat.
bool IsStoreFile(std::string_view name) {
  const std::size_t digits = std::min(name.find_first_of("0123456789"), name.size());
  int ordinal = -1;
  std::from_chars(name.data() + digits, name.data() + name.size(), ordinal);
  return name == IndexFile || (ordinal >= 0 && name == ScreenFile(ordinal));
}

void AppendName(std::string& index, std::string_view name) {
  std::size_t length = name.size();
  for (; length >= MoreBytes; length >>= 7) index += static_cast<char>(length | MoreBytes);
  index += static_cast<char>(length);
  index += name;
}

std::string_view TakeBytes(std::string_view& index, std::size_t count) {
  if (count > index.size()) throw std::runtime_error("the index is cut short");
  const std::string_view bytes = index.substr(0, count);
  index.remove_prefix(count);
  return bytes;
}

std::string_view TakeName(std::string_view& index) {
  std::size_t length = 0;
  for (int shift = 0; shift < MaxLengthBits; shift += 7) {
    const std::size_t byte = static_cast<unsigned char>(TakeBytes(index, 1).front());
    length |= (byte % MoreBytes) << shift;
    if (byte < MoreBytes) return TakeBytes(index, length);
  }
  throw std::runtime_error("the index is damaged");
}

// Returns whether the action ran to its end, and says why not.
template <typename Action>
bool Attempt(std::string_view what, Action action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log(LogLevel::Warning, "could not " + std::string(what) + " the screen state: " + error.what());
    return false;
  }
}

}  // namespace

const SavedFiles ScreenStateStore::Saves{.Folder = Directory, .IsSaved = IsStoreFile};

ScreenStateStore::ScreenStateStore(ScreenDirector& director, std::span<const ScreenType> types)
    : director_(director), store_(director.GetPlatform().PrivateStore), types_(types) {}

void ScreenStateStore::Save() {
  Attempt("save", [this] {
    if (store_.DirectoryExists(Directory)) {
      DeleteScreenState();
    } else {
      store_.CreateDirectory(Directory);
    }
    WriteScreens();
  });
}

bool ScreenStateStore::Restore() {
  bool exists = false;
  const bool succeeded = Attempt("restore", [&] {
    exists = store_.DirectoryExists(Directory);
    if (exists) ReadScreens();
  });
  if (!succeeded) Attempt("delete", [this] { DeleteScreenState(); });
  return exists && succeeded;
}

void ScreenStateStore::WriteScreens() {
  std::vector<ScreenBase*> screens = director_.GetScreens();
  std::erase_if(screens, [](const ScreenBase* screen) { return !screen->CanSaveState; });

  // The store is the game's own and never read, so its files are the game's wherever they are.
  // The save step says what stops one, and the rest would be of no use without it.
  const auto Write = [this](const std::string& path, std::string_view bytes) {
    SaveState unread;
    return WriteSave(store_, path, bytes, unread);
  };
  std::string index;
  for (const ScreenBase* screen : screens) AppendName(index, NameOf(*screen));
  if (!Write(PathOf(IndexFile), index)) return;

  int ordinal = 0;
  for (ScreenBase* screen : screens) {
    std::ostringstream state;
    screen->SaveState(state);
    if (!Write(ScreenPath(ordinal++), state.view())) return;
  }
}

void ScreenStateStore::ReadScreens() {
  const std::string index = store_.Read(PathOf(IndexFile)).value_or("");
  for (std::string_view rest = index; !rest.empty();) {
    const std::string_view name = TakeName(rest);
    if (!name.empty()) director_.AddScreen(Create(name));
  }

  int ordinal = 0;
  for (ScreenBase* screen : director_.GetScreens()) {
    const std::string path = ScreenPath(ordinal++);
    const std::optional<std::string> bytes = store_.Read(path);
    if (!bytes) throw std::runtime_error(path + " is missing");
    std::istringstream state(*bytes);
    screen->RestoreState(state);
  }
}

// Only the store's own files, which spares a draft that another copy of the game is writing, the
// copies kept aside, any other file in the folder, and any link that the player has set up at one
// of its names.
void ScreenStateStore::DeleteScreenState() {
  for (const std::string& file : store_.List(Directory)) {
    if (IsStoreFile(file)) store_.Delete(PathOf(file));
  }
}

std::string_view ScreenStateStore::NameOf(const ScreenBase& screen) const {
  const auto type = std::ranges::find(types_, std::type_index(typeid(screen)), &ScreenType::Class);
  if (type == types_.end()) throw std::logic_error("a screen's type is not listed");
  return type->Name;
}

std::unique_ptr<ScreenBase> ScreenStateStore::Create(std::string_view name) const {
  const auto type = std::ranges::find(types_, name, &ScreenType::Name);
  if (type == types_.end() || !type->Create) {
    throw std::runtime_error("the index names a screen that cannot be made");
  }
  return type->Create();
}

}  // namespace tarn

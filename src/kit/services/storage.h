// A folder of small files, named by paths relative to it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something stands at the name that is not a file, such as a folder, a pipe or a device.
class NotAFileError : public StorageError {
 public:
  using StorageError::StorageError;
};

// Where a file is kept, once the links at its name are followed: its folder, by the disk that holds
// it and its number on that disk, which tell it from another folder at the same path, such as a
// drive mounted over it; and the file's name in that folder.
struct Place {
  std::uint64_t Disk = 0;
  std::uint64_t Folder = 0;
  std::string Name;
  bool operator==(const Place&) const = default;
  bool IsInFolderOf(const Place& other) const {
    return Disk == other.Disk && Folder == other.Folder;
  }
};

// What stands at a name, looked at once: a save looks before it writes, and the write takes what it
// needs from the look, so that nothing is looked at twice.
struct Spot {
  enum class Found { Nothing, File, NotAFile };
  Found What = Found::Nothing;
  std::string Why;  // for what is not a file: what it is, naming it
  // Where the links at the name end, in the store's own terms: the name itself where no link
  // stands there, and for what is not a file, where it is moved aside from.
  std::string End;
  // Where the file is kept. None where its folder is not there, which the write makes.
  std::optional<Place> Where;
  // Whether that folder is one that the store found at start or has made since. For a folder that
  // is not there, whether it would be made within one of those.
  bool IsStoresFolder = false;
  // Where a link on the way leads to a folder that is not there, as to a drive not mounted: why
  // nothing can be saved there until it is.
  std::optional<std::string> NotThere;
  // The file's mode, owner and group, which a file written in its place takes after.
  std::uint32_t Mode = 0;
  std::uint32_t Owner = 0;
  std::uint32_t Group = 0;
};

// Whatever fails throws StorageError. A write throws NotAFileError where what stands at its name is
// neither a file nor a link to one, such as a folder, a pipe or a loop of links; a rename, where a
// folder stands at the name that it would replace, which it never does, empty or not.
class Storage {
 public:
  virtual ~Storage() = default;

  // Follows the links at the name, and looks at what stands at their end and at its folder.
  virtual Spot Look(std::string_view name) const = 0;

  // Nothing if there is no such file. What is not a file, nor a link to one, is never opened:
  // NotAFileError.
  virtual std::optional<std::string> Read(const Spot& looked) const = 0;
  std::optional<std::string> Read(std::string_view name) const { return Read(Look(name)); }

  // Whatever happens meanwhile, the file is afterwards the old one or the new one, whole. Where a
  // link stands at the name, the file that it leads to is replaced, and the link stays. A file
  // replaced keeps its mode, and its owner where that may be set; a new one gets the usual mode.
  // The store makes the folders that it needs, but none where a link leads: a link on the way to a
  // folder that is not there, as to a drive not mounted, refuses the write. Returns where the file
  // now is.
  virtual Place Write(const Spot& looked, std::string_view bytes) = 0;
  Place Write(std::string_view name, std::string_view bytes) { return Write(Look(name), bytes); }
  // The same, but it replaces a file or a link at the name, and never follows the link: for a copy,
  // which must never be written where a link leads. A folder there it cannot replace:
  // NotAFileError. The copy takes its mode and owner from the file that it copies.
  virtual void WriteCopy(std::string_view name, std::string_view bytes, const Spot& copied) = 0;

  virtual void Rename(std::string_view from, std::string_view to) = 0;  // replaces `to`
  virtual void Delete(std::string_view name) = 0;

  // Whether anything stands at the name: a file, a directory or whatever else.
  virtual bool Exists(std::string_view name) const = 0;
  // Whether a link stands at the name, wherever it leads: the file kept elsewhere is the player's.
  virtual bool IsLink(std::string_view name) const = 0;
  // Whether what stands at the name is kept outside the game's own folders: a link stands at it,
  // or at a folder on the way to it.
  virtual bool IsKeptElsewhere(std::string_view name) const = 0;
  virtual bool DirectoryExists(std::string_view directory) const = 0;
  virtual void CreateDirectory(std::string_view directory) = 0;

  // The files directly inside, by their bare names, sorted: no link, nor anything else that is not
  // a file.
  virtual std::vector<std::string> List(std::string_view directory) const = 0;
};

}  // namespace kit

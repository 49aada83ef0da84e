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

// Where a file is kept, once the links to it are followed: the disk, which tells one mounted disk
// from another, the folder on it, and the file's name there; and which file stands there, which
// every write of it changes.
struct Place {
  std::uint64_t Disk = 0;
  std::uint64_t Folder = 0;
  std::string Name;
  std::uint64_t File = 0;  // none where nothing stands there, or the store cannot tell
  bool IsSameFolderAndName(const Place& other) const {
    return Disk == other.Disk && Folder == other.Folder && Name == other.Name;
  }
};

// Whatever fails throws StorageError. A write throws NotAFileError where what stands at its name is
// neither a file nor a link to one, such as a folder, a pipe or a loop of links; a rename, where a
// folder stands at the name that it would replace, which it never does, empty or not.
class Storage {
 public:
  virtual ~Storage() = default;

  // Nothing if there is no such file. What stands at the name that is not a file, nor a link to
  // one, is never opened: NotAFileError.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;

  // Whatever happens meanwhile, the file is afterwards the old one or the new one, whole. Where a
  // link stands at the name, the file that it leads to is replaced, and the link stays. A file
  // replaced keeps its mode, and its owner where that may be set; a new one gets the usual mode.
  // The store makes the folders that it needs, but none where a link leads: a link on the way to a
  // folder that is not there, as to a drive not mounted, refuses the write.
  virtual void Write(std::string_view name, std::string_view bytes) = 0;
  // The same, but it replaces a file or a link at the name, and never follows the link: for a copy,
  // which must never be written where a link leads. A folder there it cannot replace:
  // NotAFileError. The copy takes its mode and owner from the file that it copies, at `copied` or
  // where a link there leads.
  virtual void WriteCopy(std::string_view name, std::string_view bytes,
                         std::string_view copied) = 0;

  virtual void Rename(std::string_view from, std::string_view to) = 0;  // replaces `to`
  virtual void Delete(std::string_view name) = 0;

  // Whether anything stands at the name: a file, a directory or whatever else.
  virtual bool Exists(std::string_view name) const = 0;
  // Whether a link stands at the name, wherever it leads: the file kept elsewhere is the player's.
  virtual bool IsLink(std::string_view name) const = 0;
  // Whether what stands at the name is kept outside the game's own folders: a link stands at it,
  // or at a folder on the way to it.
  virtual bool IsKeptElsewhere(std::string_view name) const = 0;
  // Where the file at the name is kept, or would be. Nothing where its folder is not there.
  virtual std::optional<Place> PlaceOf(std::string_view name) const = 0;
  virtual bool DirectoryExists(std::string_view directory) const = 0;
  virtual void CreateDirectory(std::string_view directory) = 0;

  // The files directly inside, by their bare names, sorted: no link, nor anything else that is not
  // a file.
  virtual std::vector<std::string> List(std::string_view directory) const = 0;
};

}  // namespace kit

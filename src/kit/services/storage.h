// A folder of small files, named by paths relative to it.
#pragma once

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

// Whatever fails throws StorageError.
class Storage {
 public:
  virtual ~Storage() = default;

  // Nothing if there is no such file.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;

  // Whatever happens meanwhile, the file is afterwards the old one or the new one, whole. A write
  // that is cut short may leave a draft beside the file, until RemoveDrafts.
  virtual void Write(std::string_view name, std::string_view bytes) = 0;

  // Removes the drafts of the file that writes cut short left behind. A draft that is still being
  // written stays.
  virtual void RemoveDrafts(std::string_view name) = 0;
  // The same for the drafts of every file in the directory.
  virtual void RemoveDraftsIn(std::string_view directory) = 0;

  virtual void Rename(std::string_view from, std::string_view to) = 0;  // replaces `to`
  virtual void Delete(std::string_view name) = 0;

  // Whether anything stands at the name: a file, a directory or whatever else.
  virtual bool Exists(std::string_view name) const = 0;
  virtual bool DirectoryExists(std::string_view directory) const = 0;
  virtual void CreateDirectory(std::string_view directory) = 0;

  // The files directly inside, by their bare names, sorted.
  virtual std::vector<std::string> List(std::string_view directory) const = 0;
};

}  // namespace kit

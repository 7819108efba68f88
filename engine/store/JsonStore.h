#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/JsonCodec.h"

namespace engine {

struct LoadResult {
    enum class Status { missing, decoded, undecodable };

    Status status = Status::missing;
    Json value;         // the file's JSON when decoded
    DecodeError error;  // why it did not decode; also a file that exists but cannot be read

    bool isMissing() const { return status == Status::missing; }
    bool isDecoded() const { return status == Status::decoded; }
    bool isUndecodable() const { return status == Status::undecodable; }
};

// Named JSON files in one private folder. Names are plain file names; any other
// name is refused (load gives missing, the rest give false), so outside input
// cannot reach another path. Virtual so that tests can watch or fail its calls.
// A value whose save failed is kept: loads give it until a later save of the
// same name reaches the disk, so a full disk loses nothing while the run lasts.
class JsonStore {
public:
    using FailedSaveListener = std::function<void(std::string_view name, const std::string& reason)>;

    explicit JsonStore(std::filesystem::path folder);
    virtual ~JsonStore() = default;
    JsonStore(const JsonStore&) = delete;
    JsonStore& operator=(const JsonStore&) = delete;

    virtual LoadResult load(std::string_view name) const;
    // Atomic: a crash leaves the old file or the new one whole; on false the old file stays
    // and the listener is told. Makes the folder when it is missing. Indented,
    // or compact where indented the file would pass the read bound; a value
    // that passes it even so is not saved.
    virtual bool save(std::string_view name, const Json& value);
    virtual bool remove(std::string_view name);
    // Renames a file in one step; false when newName is taken (a file made
    // there meanwhile is never replaced) or the rename failed.
    virtual bool moveAside(std::string_view name, std::string_view newName);
    // True for any entry at the name, a dangling link too.
    virtual bool exists(std::string_view name) const;

    // From now on the named file lives in memory, starting from value: loads
    // give what was saved last and the file on disk is never written.
    void keepInMemory(std::string_view name, Json value);

    void setFailedSaveListener(FailedSaveListener listener);
    // A save the caller cannot make at all: told to the listener as a failed
    // one, and the run has unsaved files from then on.
    void reportLostSave(std::string_view name, const std::string& reason);
    // True while a value whose save failed has not reached the disk since,
    // and after any lost save.
    bool hasUnsavedFiles() const { return hasLostSave || !unsaved.empty(); }

    const std::filesystem::path& folder() const { return root; }

private:
    std::filesystem::path root;
    std::map<std::string, Json, std::less<>> inMemory;
    std::map<std::string, Json, std::less<>> unsaved;
    FailedSaveListener failedSaveListener;
    bool hasLostSave = false;
};

}  // namespace engine

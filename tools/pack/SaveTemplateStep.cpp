// Builds the save template "rvq/rvq.plist" from assets/db/save-template.sql, keyed with the
// database key like the static-data database, so a new player's save is never plain on disk.
#include "tools/pack/PackStep.h"

#include "game/data/DBUtil.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

bool buildPlain(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    char* error = nullptr;
    // The added ";" before COMMIT ends a last statement that the script leaves open. An error
    // stops the run ahead of COMMIT, so the half-done transaction is dropped on close.
    bool built = sqlite3_open(path.c_str(), &handle) == SQLITE_OK &&
        sqlite3_exec(handle, ("BEGIN;" + sql + ";COMMIT;").c_str(), nullptr, nullptr, &error) ==
            SQLITE_OK;
    if (!built) {
        std::fprintf(stderr, "save-template: %s\n", error ? error : "cannot open");
    }
    sqlite3_free(error);
    // sqlite3_open can hand back a handle even when it fails, so both outcomes pass through here.
    // sqlite3_free and sqlite3_close do nothing on null.
    sqlite3_close(handle);
    return built;
}

class SaveTemplateStep : public PackStep {
public:
    const char* name() const override { return "save-template"; }
    int order() const override { return 11; }

    bool run(const PackContext& context) override
    {
        const fs::path source = fs::path(context.assetsDir) / "db/save-template.sql";
        // Without the script there is no template to build, which counts as success.
        if (!fs::exists(source)) {
            return true;
        }
        std::ifstream in(source, std::ios::binary);
        const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const fs::path target = fs::path(context.outDir) / "rvq/rvq.plist";
        const std::string building = target.string() + ".building";
        fs::create_directories(target.parent_path());
        // A file left by an interrupted run would be opened as an existing database, and the
        // script would then run on top of its old tables.
        fs::remove(building);
        // Keying happens in place on the ".building" file, so the target name never holds the
        // plain database.
        if (!buildPlain(building, sql) || !DBUtil::encryptDB(building, true)) {
            std::fprintf(stderr, "save-template: cannot build %s\n", target.c_str());
            fs::remove(building);
            return false;
        }
        std::error_code error;
        fs::rename(building, target, error);
        if (error) {
            std::fprintf(stderr, "save-template: %s\n", error.message().c_str());
            return false;
        }
        return true;
    }
};

PackStepRegistrar<SaveTemplateStep> registrar;

} // namespace

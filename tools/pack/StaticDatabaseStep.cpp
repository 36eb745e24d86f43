// Builds the static-data database "rvq/rvq.png" from assets/db/static/<table>.sql (one file per
// table, run in name order) and keys it with the database key.
#include "tools/pack/PackStep.h"

#include "game/data/DBUtil.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> tableSources(const fs::path& dir)
{
    std::vector<fs::path> sources;
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().extension() == ".sql") {
                sources.push_back(entry.path());
            }
        }
    }
    // directory_iterator gives no fixed order. Sorting makes builds repeatable and lets file names
    // decide which script runs first, which matters when one relies on another's tables.
    std::sort(sources.begin(), sources.end());
    return sources;
}

bool runSource(sqlite3* handle, const fs::path& source)
{
    std::ifstream in(source, std::ios::binary);
    const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    char* error = nullptr;
    // sqlite3_exec stops at the first failing statement, and the message it allocates must be
    // freed here.
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), error ? error : "failed");
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool buildPlain(const std::string& path, const std::vector<fs::path>& sources)
{
    sqlite3* handle = nullptr;
    // One transaction spans all the sources, which avoids a commit for each statement and makes
    // the tables appear together or not at all.
    bool built = sqlite3_open(path.c_str(), &handle) == SQLITE_OK &&
        sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const fs::path& source : sources) {
        // After the first failure built stays false, so the remaining sources are passed over and
        // COMMIT is not sent; closing the handle then rolls the work back.
        built = built && runSource(handle, source);
    }
    built = built && sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return built;
}

class StaticDatabaseStep : public PackStep {
public:
    const char* name() const override { return "static-db"; }
    int order() const override { return 10; }

    bool run(const PackContext& context) override
    {
        const fs::path sourceDir = fs::path(context.assetsDir) / "db/static";
        const std::vector<fs::path> sources = tableSources(sourceDir);
        // Covers a missing directory as well as one without .sql files: both leave the package
        // without this database and count as success.
        if (sources.empty()) {
            return true;
        }
        const fs::path target = fs::path(context.outDir) / "rvq/rvq.png";
        const std::string building = target.string() + ".building";
        fs::create_directories(target.parent_path());
        // An old leftover would be opened as an existing database, and its tables would clash with
        // the scripts.
        fs::remove(building);
        if (!buildPlain(building, sources) || !DBUtil::encryptDB(building, true)) {
            std::fprintf(stderr, "static-db: cannot build %s\n", target.c_str());
            fs::remove(building);
            return false;
        }
        std::error_code error;
        // Only a complete, keyed file takes the target name. Both paths share a directory, so the
        // rename does not cross file systems.
        fs::rename(building, target, error);
        if (error) {
            std::fprintf(stderr, "static-db: %s\n", error.message().c_str());
            return false;
        }
        return true;
    }
};

PackStepRegistrar<StaticDatabaseStep> registrar;

} // namespace

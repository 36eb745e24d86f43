// Writes the scrambled data files: every source "<path>.sc.src" (plain JSON) becomes the
// package file "<path>.sc", scrambled as the game's readRapidData expects. Data files the game
// reads plain are kept under their ".sc" name and copied as they are.
#include "game/common/RapidData.h"
#include "tools/pack/PackStep.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kSourceSuffix = ".sc.src";

bool isScrambleSource(const fs::path& path)
{
    const std::string name = path.filename().string();
    return name.size() > kSourceSuffix.size() &&
           name.compare(name.size() - kSourceSuffix.size(), kSourceSuffix.size(), kSourceSuffix) == 0;
}

bool scrambleFile(const fs::path& source, const fs::path& target)
{
    std::ifstream in(source, std::ios::binary);
    std::stringstream plain;
    plain << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "scramble: cannot read %s\n", source.c_str());
        return false;
    }
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << scrambleRapidData(plain.str());
    out.close();
    if (!out) {
        std::fprintf(stderr, "scramble: cannot write %s\n", target.c_str());
        return false;
    }
    return true;
}

class ScrambleDataStep : public PackStep {
public:
    const char* name() const override { return "scramble"; }
    int order() const override { return 10; }

    bool run(const PackContext& context) override
    {
        if (!fs::exists(context.assetsDir)) {
            return true;
        }
        for (const auto& entry : fs::recursive_directory_iterator(context.assetsDir)) {
            if (!entry.is_regular_file() || !isScrambleSource(entry.path())) {
                continue;
            }
            fs::path relative = fs::relative(entry.path(), context.assetsDir);
            relative.replace_extension();
            if (!scrambleFile(entry.path(), fs::path(context.outDir) / relative)) {
                return false;
            }
        }
        return true;
    }
};

PackStepRegistrar<ScrambleDataStep> registrar;

} // namespace

// Copies the assets that need no processing (layouts, plain data, images, sounds) as they are.
// Folders whose sources other steps turn into package files are left to those steps.
#include "tools/pack/PackStep.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool isSourceOnly(const fs::path& relative)
{
    const std::string top = relative.begin()->string();
    return top == "db" || top == "recipes" || relative.extension() == ".src";
}

class CopyFilesStep : public PackStep {
public:
    const char* name() const override { return "copy"; }
    int order() const override { return 0; }

    bool run(const PackContext& context) override
    {
        std::error_code error;
        if (!fs::exists(context.assetsDir)) {
            return true;
        }
        for (const auto& entry : fs::recursive_directory_iterator(context.assetsDir)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const fs::path relative = fs::relative(entry.path(), context.assetsDir);
            if (isSourceOnly(relative)) {
                continue;
            }
            const fs::path target = fs::path(context.outDir) / relative;
            fs::create_directories(target.parent_path());
            fs::copy_file(entry.path(), target, fs::copy_options::update_existing, error);
            if (error) {
                std::fprintf(stderr, "copy %s: %s\n", relative.c_str(), error.message().c_str());
                return false;
            }
        }
        return true;
    }
};

PackStepRegistrar<CopyFilesStep> registrar;

} // namespace

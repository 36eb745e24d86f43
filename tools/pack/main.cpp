// qv_pack --assets DIR --out DIR: builds the sample package from the readable sources.
#include "tools/pack/PackStep.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string withSlash(std::string dir)
{
    // An empty string stays empty instead of becoming "/", so main can still tell that an option
    // is missing.
    if (!dir.empty() && dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

} // namespace

int main(int argc, char** argv)
{
    PackContext context;
    // Options are read in pairs, and i + 1 < argc guarantees a value for each. A repeated option
    // keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--assets") == 0) {
            context.assetsDir = withSlash(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--out") == 0) {
            context.outDir = withSlash(argv[i + 1]);
        }
    }
    if (context.assetsDir.empty() || context.outDir.empty()) {
        std::fprintf(stderr, "usage: qv_pack --assets DIR --out DIR\n");
        return 2;
    }
    std::filesystem::create_directories(context.outDir);
    for (PackStep* step : PackStepRegistry::instance().ordered()) {
        // The first failing step ends the run with 1, as later steps may need its output; 2 is
        // kept for wrong usage.
        if (!step->run(context)) {
            std::fprintf(stderr, "qv_pack: step %s failed\n", step->name());
            return 1;
        }
    }
    return 0;
}

#pragma once

#include <memory>
#include <string>
#include <vector>

// One step of the pack builder. Each step lives in its own file and registers itself with a
// static PackStepRegistrar, so adding a step needs no edit elsewhere. Steps run by ascending
// order, then by name.
struct PackContext {
    std::string assetsDir; // readable sources, ends with "/"
    std::string outDir;    // the package root being built, ends with "/"
};

class PackStep {
public:
    virtual ~PackStep() = default;
    virtual const char* name() const = 0;
    virtual int order() const = 0;
    // Returns false on failure, after printing why.
    virtual bool run(const PackContext& context) = 0;
};

class PackStepRegistry {
public:
    static PackStepRegistry& instance();
    void add(std::unique_ptr<PackStep> step);
    std::vector<PackStep*> ordered() const;

private:
    std::vector<std::unique_ptr<PackStep>> m_steps;
};

template <typename T>
struct PackStepRegistrar {
    PackStepRegistrar() { PackStepRegistry::instance().add(std::make_unique<T>()); }
};

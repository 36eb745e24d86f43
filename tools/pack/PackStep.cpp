/*
 * Owns the registered pack steps and hands out plain pointers to them in running order; those
 * pointers stay the registry's property.
 */
#include "tools/pack/PackStep.h"

#include <algorithm>
#include <cstring>

PackStepRegistry& PackStepRegistry::instance()
{
    // Created on first use, so registrars in other files can reach it during static
    // initialisation, whichever file starts first.
    static PackStepRegistry registry;
    return registry;
}

void PackStepRegistry::add(std::unique_ptr<PackStep> step)
{
    m_steps.push_back(std::move(step));
}

std::vector<PackStep*> PackStepRegistry::ordered() const
{
    std::vector<PackStep*> steps;
    for (const auto& step : m_steps) {
        steps.push_back(step.get());
    }
    // Breaking ties by name keeps the result independent of the order in which steps with
    // different names registered.
    std::sort(steps.begin(), steps.end(), [](const PackStep* a, const PackStep* b) {
        if (a->order() != b->order()) {
            return a->order() < b->order();
        }
        return std::strcmp(a->name(), b->name()) < 0;
    });
    return steps;
}

#pragma once

// Temporary: the one badge operation the data hub's start needs, until the badges land.
class RedPointManager {
public:
    static RedPointManager* shareManager();

    // Lights the badges of the features a new app version announces ("redPoint_%d" := 2).
    void clearRedPointForNewVersion();

private:
    RedPointManager() = default;
};

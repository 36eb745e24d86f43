#pragma once

#include <string>
#include <vector>

// The battle stages of the sample package the gallery pictures: one mission of each type, as the
// hero selection starts it.
struct GalleryStage {
    const char* name;
    int type;
    const char* mission;
    std::vector<std::string> heroes;
};

inline const std::vector<GalleryStage>& galleryStages()
{
    static const std::vector<GalleryStage> stages = {
        {"Story", 1, "101", {"1002", "1003"}},
        {"Reward", 2, "8001", {"1002", "1003"}},
        {"EndMode", 3, "3001", {"1002", "1003"}},
        {"HeroDungeon", 4, "20001", {"1002", "1003"}},
        {"EndlessFloor", 5, "5001", {"1002", "1003"}},
        {"SeasonFloor", 6, "6001", {"1002", "1003"}},
        {"Arena", 7, "7001", {}},
    };
    return stages;
}

inline std::string stagePicture(const GalleryStage& stage) { return std::string("stage-") + stage.name + ".png"; }

// The note beside a stage's picture: which of its fighters the picture shows.
inline std::string stageRoles(const GalleryStage& stage) { return std::string("stage-") + stage.name + ".roles"; }

#pragma once

namespace engine {
class String;
}

// A tower result as the leaderboards carry it: floor x 4194304 + score in one 32-bit value,
// the floor in bits 22 to 30 (at most 511), the score in bits 0 to 21 (at most 4194303).
class SeasonScore {
public:
    static constexpr int kMaxFloor = 511;
    static constexpr int kMaxScore = 4194303;
    static constexpr int kFloorFactor = 4194304;

    SeasonScore();
    virtual ~SeasonScore();

    virtual int getFloorID() const { return m_floorId; }
    virtual int getScore() const { return m_score; }

    // The packed value of a floor and a score, each capped; 0 (fields unchanged) when either is
    // negative.
    int initFromClient(int floor, int score, bool log);
    // The floor and score of a packed value; false for a negative one.
    bool initFromServer(int value, bool log);
    // The same of a value written as text; false for none.
    bool initFromServer(const engine::String* value, bool log);

private:
    int m_floorId = 0;
    int m_score = 0;
};

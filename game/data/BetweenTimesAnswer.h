#pragma once

namespace engine {
class Ref;
}

// The host's answer to a time-window query as posted in "INT_BETWEEN_TIMES_BACK": the query's
// action and whether the server time lies inside the window (1), outside (0) or is unknown (-1).
struct BetweenTimesAnswer {
    int action = 0;
    int between = 0;

    // False when the payload is no dictionary carrying both integers.
    static bool read(engine::Ref* payload, BetweenTimesAnswer& answer);
};

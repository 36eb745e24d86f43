#pragma once

#include <functional>

// A change of the save that takes several writes, made as one transaction: it is kept only when
// the writes answer true and none of the writes on the way failed (DBUtil counts them); otherwise
// it is rolled back, memory is put back as it was (SaveMemory) and the answer is false. Without a
// working save the writes run as they are.
class SaveTransaction {
public:
    static bool run(const std::function<bool()>& writes);

    SaveTransaction() = delete;
};

#pragma once

// The gift codes sent to be redeemed (to the host or to the gift-code service) whose answer has
// not come yet. A gift-code answer counts only for one of them, as a payment answer only for a
// purchase started: an answer nobody asked for, or one delivered again, grants nothing. The
// count lives for the run, in which the answer to a code comes.
class GiftCodeRequests {
public:
    static void sent();
    // Takes one code that waits for its answer; false when none waits.
    static bool take();
    static int waiting();

    GiftCodeRequests() = delete;

private:
    static int& count();
};

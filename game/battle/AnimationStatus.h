#pragma once

// The animation status of a role: one integer that gates which command may start next (the
// transition table is AnimationStatusManager's). Most statuses are only reached through the
// status key "c" of an animation frame; the names are labels.
enum AnimationStatus {
    kAnimationStatusOverAll = 0,
    kAnimationStatusOverAttack = 1,
    kAnimationStatusOverSkill = 2,
    kAnimationStatusStandOn = 3,
    kAnimationStatusMove = 4,
    kAnimationStatusAttack = 5,
    kAnimationStatusJump = 7,
    kAnimationStatusJump2 = 8,
    kAnimationStatusJumpDownUp = 9,
    kAnimationStatusAirAttack = 10,
    kAnimationStatusJumpAttack = 11,
    kAnimationStatusData12 = 12,
    kAnimationStatusDashAttack = 13,
    kAnimationStatusBeingAttack = 14,
    kAnimationStatusHitFly = 15,
    kAnimationStatusFallover = 16,
    kAnimationStatusGetUp = 17,
    kAnimationStatusSwapWeapon = 18,
    kAnimationStatusWin = 19,
    kAnimationStatusLose = 20,
    kAnimationStatusDead = 21,
    kAnimationStatusSkill = 22,
    kAnimationStatusSwitchHero = 23,
    kAnimationStatusAppear = 24,
    kAnimationStatusData101 = 101,
    kAnimationStatusData102 = 102,
};

#pragma once

// The one place where the hooks structs of the lower folders are filled with the code that
// answers them. Each function fills the entries of one struct, named after the folder that
// answers it; an entry it leaves alone keeps the struct's default (its owner is not built yet).
// JNI_OnLoad runs connectAll once, before anything else; a test runs the ones it needs.
class HookConnections {
public:
    static void connectAll();

    // DataHooks (game/common): the hub's static-data database, the monster and chapter records
    // and the badges.
    static void connectData();
    // UIHooks (game/data): toasts, the screen registry and the network-wait overlay.
    static void connectUI();
    // HostHooks (game/common): the host facade; and the host's own gift-code answer.
    static void connectHost();
    // BattleHooks (game/data): the drop lists of the mission records, the co-op state and the
    // way back to the city; the battle HUD, pause, fail and test screens in the UI id table;
    // and connectCoop and connectBattleScreens.
    static void connectBattle();
    // CoopHooks (game/battle): the co-op link's reports and the client's mission manager.
    static void connectCoop();
    // BattleScreensHooks (game/battle): the settlement's win screen.
    static void connectBattleScreens();
    // CityHooks (game/data): the tutorial's state and its check of a scene.
    static void connectCity();
    // ShopHooks (game/data): the shortfall offer, the payment and gift-code grants, the run's
    // video count, the holder of the install-for-reward offers, the rewarded videos and their
    // buttons, the partner interstitial; the shop's screens in the UI id table.
    static void connectShop();
    // ModesHooks (game/data): the towers' stores, keys, chests and daily counters, and the arena
    // enemies' battle values.
    static void connectModes();
    // The arena screens' wrappers (UI 311 to 317) in the id table.
    static void connectArenaScreens();
    static void connectTowerRunScreens();
    // AppHooks (game/host): the root scene's partner-interstitial gate, its slow motion and
    // screen shake for the battle, the scene-flow status the feature screens set, and its status
    // and layer for the tutorial.
    static void connectApp();
    // The screen registry: the wrappers of the hero screens (game/heroes); HeroesHooks (game/data):
    // the item preview and the trial offer.
    static void connectHeroes();

    HookConnections() = delete;
};

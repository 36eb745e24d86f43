#pragma once

#include <sqlite3.h>

#include <map>
#include <string>

namespace cooptest {

// What the save database holds for the player: the amount of every currency (stored masked) and
// item id (backpack rows summed) and every hero's row. Read from the file's tables, not from
// memory.
struct SavedGoods {
    std::map<int, long long> amounts;
    std::string heroes;

    static SavedGoods read(sqlite3* save)
    {
        SavedGoods goods;
        const std::string amounts = "select itemid, num / " + std::to_string(QV_VIR_MASK) +
                                    " from virtualitem union all select itemid, num from backpack";
        sqlite3_exec(save, amounts.c_str(),
                     [](void* into, int, char** cells, char**) {
                         auto* amounts = static_cast<std::map<int, long long>*>(into);
                         (*amounts)[std::atoi(cells[0] ? cells[0] : "0")] += std::atoll(cells[1] ? cells[1] : "0");
                         return 0;
                     },
                     &goods.amounts, nullptr);
        sqlite3_exec(save, "select roleid, lv, exp, owen, star from role order by roleid",
                     [](void* into, int columns, char** cells, char**) {
                         auto* text = static_cast<std::string*>(into);
                         for (int i = 0; i < columns; ++i) {
                             *text += std::string(cells[i] ? cells[i] : "") + (i + 1 < columns ? "," : ";");
                         }
                         return 0;
                     },
                     &goods.heroes, nullptr);
        return goods;
    }

    // The amount of an id; 0 when the save holds none.
    long long of(int id) const
    {
        const auto found = amounts.find(id);
        return found == amounts.end() ? 0 : found->second;
    }

    // The amounts with the gains added, ids of amount 0 left out.
    std::map<int, long long> plus(const std::map<int, long long>& gains) const
    {
        std::map<int, long long> sum = amounts;
        for (const auto& gain : gains) {
            sum[gain.first] += gain.second;
        }
        for (auto it = sum.begin(); it != sum.end();) {
            it = it->second == 0 ? sum.erase(it) : std::next(it);
        }
        return sum;
    }

    // The amounts, ids of amount 0 left out.
    std::map<int, long long> held() const { return plus({}); }
};

} // namespace cooptest

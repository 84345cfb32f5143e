#include "engine/core/IdTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::IdTable;

std::vector<int> Ids(IdTable<int>& table) {
    std::vector<int> ids;
    for (const auto& [id, item] : table.InOrder()) {
        EXPECT_EQ(*item, id * 10) << id;  // each id walks with its own item
        ids.push_back(id);
    }
    return ids;
}

// Items come and go in every order between walks; each walk is in id order and holds exactly
// the items there, each at the address it was given.
TEST(IdTableTest, EveryWalkHoldsTheItemsThereInIdOrderAtTheirOwnAddresses) {
    IdTable<int> table;
    auto add = [&table](int id) {
        table[id] = id * 10;
        return &table[id];
    };
    int* five = add(5);
    add(3);
    add(9);
    EXPECT_EQ(Ids(table), (std::vector<int>{3, 5, 9}));

    add(7);  // between walked ones
    add(1);  // before them all
    table.Erase(3);  // walked
    add(4);
    table.Erase(4);  // still waiting to join
    table.Erase(42);  // never there
    EXPECT_EQ(Ids(table), (std::vector<int>{1, 5, 7, 9}));
    EXPECT_EQ(table.size(), 4u);

    add(3);  // back again after it went
    table.Erase(9);
    add(11);
    add(2);
    table.Erase(2);
    add(2);  // back again before it was ever walked
    EXPECT_EQ(Ids(table), (std::vector<int>{1, 2, 3, 5, 7, 11}));
    EXPECT_EQ(table.Find(5), five);
    EXPECT_EQ(table.Find(9), nullptr);
    EXPECT_EQ(table.Find(4), nullptr);
}

}  // namespace

// The object pool hands out separate, aligned blocks, reuses a released block for the next one
// of its size class (never for another class), and passes large objects to the allocator.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/ObjectPool.h"

using namespace sg;

namespace {

bool Aligned(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % 16 == 0;
}

TEST(ObjectPoolTest, BlocksAreSeparateAlignedAndReusedWithinTheirSizeClass) {
    // Enough blocks to run past the first region, each filled to its end.
    std::vector<void*> blocks;
    std::set<void*> distinct;
    for (int i = 0; i < 400; ++i) {
        void* block = ObjectPool::Allocate(200);
        ASSERT_TRUE(Aligned(block));
        std::memset(block, i & 0xff, 200);
        blocks.push_back(block);
        distinct.insert(block);
    }
    EXPECT_EQ(distinct.size(), blocks.size());
    for (int i = 0; i < 400; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[199], i & 0xff) << "block " << i;

    // 200 and 208 bytes share a class, 224 is the next one.
    ObjectPool::Release(blocks[7], 200);
    void* other = ObjectPool::Allocate(224);
    EXPECT_NE(other, blocks[7]);
    EXPECT_EQ(ObjectPool::Allocate(208), blocks[7]);
    ObjectPool::Release(other, 224);
    for (void* block : blocks)
        ObjectPool::Release(block, 200);
}

TEST(ObjectPoolTest, LargeAndEmptyRequestsAreServed) {
    void* large = ObjectPool::Allocate(100000);
    ASSERT_NE(large, nullptr);
    std::memset(large, 1, 100000);
    ObjectPool::Release(large, 100000);
    void* empty = ObjectPool::Allocate(0);
    EXPECT_TRUE(Aligned(empty));
    ObjectPool::Release(empty, 0);
    ObjectPool::Release(nullptr, 64);
}

}  // namespace

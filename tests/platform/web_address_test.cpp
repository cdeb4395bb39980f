/*
 * Checks isWebAddress against addresses it must accept and near misses it must refuse.
 */
#include "platform/web_address.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(WebAddress, IsHttpOrHttpsWithAHostAndNothingHidden) {
    EXPECT_TRUE(isWebAddress("http://example.com"));
    EXPECT_TRUE(isWebAddress("https://example.com/@ember?tab=1&x=%20#top"));
    for (const char* address : {"", "example.com", "file:///etc/passwd", "javascript:alert(1)//http://a", "https://",
                                "https:///path", " https://a", "https://a b", "https://a\n", "httpsx://a"}) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

} // namespace
} // namespace ember

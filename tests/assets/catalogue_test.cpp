/*
 * Looks up a name the catalogue lacks and expects std::out_of_range with that name in its message.
 */
#include "assets/catalogue.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

TEST(Catalogue, UnknownNameIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { spriteNamed("BaseMoonwalk"); },
                ::testing::ThrowsMessage<std::out_of_range>(::testing::HasSubstr("BaseMoonwalk")));
}

} // namespace
} // namespace ember

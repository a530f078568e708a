#pragma once
// One readable check of a class's registered properties against a table of
// what each must carry, shared by the database's own classes and the
// library's persistent-class glue.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/Database/NdbPropertySchema.h"

namespace testing_support {

struct PropertyRow {
    const wchar_t* name;
    int type, intOrFloat, intBase, width;
    const wchar_t* typeString;
};

// Every property in order, with its four kind codes, type string, position
// and the flag 273 every registration passes.
inline void ExpectProperties(const std::vector<zarn::NdbPropertySchema>& properties,
                             const std::vector<PropertyRow>& rows) {
    ASSERT_EQ(properties.size(), rows.size());
    for (std::size_t i = 0; i < properties.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(properties[i].name, rows[i].name);
        EXPECT_EQ(static_cast<int>(properties[i].type), rows[i].type);
        EXPECT_EQ(static_cast<int>(properties[i].intOrFloat), rows[i].intOrFloat);
        EXPECT_EQ(static_cast<int>(properties[i].intBase), rows[i].intBase);
        EXPECT_EQ(properties[i].width, rows[i].width);
        EXPECT_EQ(properties[i].typeString, rows[i].typeString);
        EXPECT_EQ(properties[i].position, static_cast<int>(i));
        EXPECT_EQ(properties[i].flags, 273);
    }
}

}  // namespace testing_support

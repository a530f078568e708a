/*
 * Implements four persistent test classes, lists two of them for registration, and installs a
 * codec during static initialisation so that Outline, which is no database object, can be stored
 * as bytes.
 */
#include "GlueTestClasses.h"

#include <cstring>

#include "platform/Database/NdbArchive.h"
#include "src/LoadOrder.h"

namespace gluetest {

TQ_PERSISTENT_CLASS_IMPL(gluetest::Part, zarn::NdbObjectSchematic, L"5E0C1A7B - 0D4F - 4A2B - 9C13 - 7F55E2A10001")
TQ_PERSISTENT_CLASS_IMPL(gluetest::Gadget, zarn::NdbObjectSchematic, L"5E0C1A7B - 0D4F - 4A2B - 9C13 - 7F55E2A10002")
TQ_PERSISTENT_CLASS_IMPL(gluetest::RawHolder, zarn::NdbObjectSchematic, L"5E0C1A7B - 0D4F - 4A2B - 9C13 - 7F55E2A10004")
TQ_PERSISTENT_CLASS_IMPL(Misnamed, zarn::NdbObjectSchematic, L"5E0C1A7B - 0D4F - 4A2B - 9C13 - 7F55E2A10003")

}  // namespace gluetest

// Misnamed and RawHolder are left out here, because registering either of them must assert.
TQ_PERSISTENT_CLASS_REGISTER(gluetest::Part, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(gluetest::Gadget, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)

namespace {
struct RegisterOutlineCodec {
    RegisterOutlineCodec() {
        zarn::NdbForeignCodec codec;
        // Stores the bare doubles without a count; three values of 8 bytes make 24 bytes, and the
        // reader gets the count back from the size.
        codec.write = [](const void* object, std::vector<char>& bytes) {
            const auto& values = static_cast<const gluetest::Outline*>(object)->m_values;
            bytes.resize(values.size() * sizeof(double));
            if (!bytes.empty())
            std::memcpy(bytes.data(), values.data(), bytes.size());
            return true;
        };
        codec.read = [](const std::vector<char>& bytes) -> void* {
            std::vector<double> values(bytes.size() / sizeof(double));
            // An empty vector may give a null pointer, which memcpy must not receive even for zero
            // bytes.
            if (!values.empty())
                std::memcpy(values.data(), bytes.data(), values.size() * sizeof(double));
            return new gluetest::Outline(values);
        };
        zarn::RegisterNdbForeignCodec(typeid(gluetest::Outline), codec);
    }
};
const RegisterOutlineCodec s_registerOutlineCodec;
}  // namespace

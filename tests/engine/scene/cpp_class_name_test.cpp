/*
 * Compares eng::cppClassName with the runtime's own demangler, abi::__cxa_demangle, for global,
 * namespaced, nested, unnamed-namespace and library classes. A second test passes a template
 * instance, a function-local class and a builtin type, for which the raw type_info name must come
 * back unchanged.
 */
#include "engine/scene/cpp_class_name.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/scene/sprite.h"

struct AGlobalClassWithALongName {};
namespace outer::inner {
struct Nested {
    struct Member {};
};
}  // namespace outer::inner
namespace {
struct Hidden {};
}  // namespace

namespace {

std::string demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer is released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : "";
}

TEST(CppClassName, ReadsNamesInNamespacesAndClassesAsTheCompilersOwnReaderDoes) {
    const std::vector<const std::type_info*> types = {&typeid(AGlobalClassWithALongName),
                                                      &typeid(outer::inner::Nested),
                                                      &typeid(outer::inner::Nested::Member),
                                                      &typeid(Hidden),
                                                      &typeid(eng::Sprite),
                                                      &typeid(std::bad_alloc)};
    for (const std::type_info* type : types) {
        EXPECT_EQ(eng::cppClassName(*type), demangled(*type)) << type->name();
    }
    // A fixed name as well, because demangled() returns an empty string on failure and two empty
    // strings would pass the comparison above.
    EXPECT_EQ(eng::cppClassName(typeid(eng::Sprite)), "eng::Sprite");
}

TEST(CppClassName, GivesTheCompilersNameForWhatItDoesNotRead) {
    struct Local {};
    for (const std::type_info* type : {&typeid(std::vector<int>), &typeid(Local), &typeid(int)}) {
        EXPECT_EQ(eng::cppClassName(*type), type->name());
    }
}

}  // namespace

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "client/driver_time.h"

namespace Orvane::Benchmarks {
namespace {

// Three stretches of code as the sampler sees them, in one buffer: the driver's, a library's that either side calls
// (the loader, a compressor) and the program's. Each holds a direct call, an indirect call through a register and one
// through memory, so that the word after each is a return address; the rest is filler that follows no call.
struct LoadedCode {
    static constexpr std::size_t Size = 64;
    alignas(16) std::array<std::uint8_t, 3 * Size> bytes{};
    std::array<CodeRange, 3> ranges{};

    LoadedCode() {
        bytes.fill(0x90);
        for (const CodeOwner owner : {CodeOwner::Driver, CodeOwner::Library, CodeOwner::Program}) {
            const std::size_t index = static_cast<std::size_t>(owner == CodeOwner::Driver    ? 0
                                                               : owner == CodeOwner::Library ? 1
                                                                                             : 2);
            const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(bytes.data()) + index * Size;
            ranges[index] = {begin, begin + Size, owner};
            std::uint8_t* code = bytes.data() + index * Size;
            // call +0 at 8, returning to 13.
            code[8] = 0xE8;
            std::memset(code + 9, 0, 4);
            // call rax at 20, returning to 22.
            code[20] = 0xFF;
            code[21] = 0xD0;
            // call [rip + 0x100] at 30, returning to 36.
            code[30] = 0xFF;
            code[31] = 0x15;
            std::memset(code + 32, 0, 4);
            code[33] = 0x01;
        }
    }

    std::uintptr_t At(CodeOwner owner, std::size_t offset) const {
        const auto found = std::ranges::find(ranges, owner, &CodeRange::Of);
        return found->Begin + offset;
    }

    SampleOwner Attribute(std::uintptr_t address, const std::vector<std::uintptr_t>& stack) const {
        return AttributeSample(ranges, address, stack);
    }
};

TEST(DriverTimeAttribution, CodeOfTheDriverOrOfNoObjectIsTheDriversAndTheProgramsIsOurs) {
    const LoadedCode code;
    EXPECT_EQ(code.Attribute(code.At(CodeOwner::Driver, 40), {}), SampleOwner::Driver);
    // Shader code compiled at run time lies in no loaded object.
    EXPECT_EQ(code.Attribute(code.At(CodeOwner::Program, 0) + 4096, {}), SampleOwner::Driver);
    EXPECT_EQ(code.Attribute(code.At(CodeOwner::Program, 40), {code.At(CodeOwner::Driver, 13)}), SampleOwner::Ours);
}

// The nearest return address into the driver or the program says whose call a library's code is working for; a
// return within the library, a word that follows no call and a word into no code are passed over.
TEST(DriverTimeAttribution, ALibrarysCodeIsTheWorkOfItsNearestCallerOutsideIt) {
    const LoadedCode code;
    const std::uintptr_t inLibrary = code.At(CodeOwner::Library, 50);
    const std::uintptr_t heap = 0x1000;
    struct Case {
        std::string_view name;
        std::vector<std::uintptr_t> stack;
        SampleOwner expected;
    };
    const std::vector<Case> cases{
        {"called by the driver", {heap, code.At(CodeOwner::Driver, 13)}, SampleOwner::Driver},
        {"called by the program", {code.At(CodeOwner::Program, 22), code.At(CodeOwner::Driver, 13)}, SampleOwner::Ours},
        {"through the library's own calls",
         {code.At(CodeOwner::Library, 13), heap, code.At(CodeOwner::Driver, 36)},
         SampleOwner::Driver},
        {"a pointer into the program's code that no call precedes",
         {code.At(CodeOwner::Program, 40), code.At(CodeOwner::Driver, 22)},
         SampleOwner::Driver},
        {"a pointer into the driver's code that no call precedes",
         {code.At(CodeOwner::Driver, 3), code.At(CodeOwner::Program, 13)},
         SampleOwner::Ours},
        {"no caller found", {heap, code.At(CodeOwner::Library, 22)}, SampleOwner::Ours},
        {"no stack", {}, SampleOwner::Ours},
    };
    for (const Case& sample : cases) {
        EXPECT_EQ(code.Attribute(inLibrary, sample.stack), sample.expected) << sample.name;
    }
}

TEST(DriverTimeAttribution, TheCLibraryCalledByTheDriverIsTheDriversAndByTheProgramStaysItsOwn) {
    LoadedCode code;
    code.ranges[1].Of = CodeOwner::CLibrary;
    const std::uintptr_t inCLibrary = code.At(CodeOwner::CLibrary, 50);
    EXPECT_EQ(code.Attribute(inCLibrary, {code.At(CodeOwner::Driver, 22)}), SampleOwner::Driver);
    EXPECT_EQ(code.Attribute(inCLibrary, {code.At(CodeOwner::Program, 36)}), SampleOwner::CLibrary);
    EXPECT_EQ(code.Attribute(inCLibrary, {}), SampleOwner::CLibrary);
}

} // namespace
} // namespace Orvane::Benchmarks

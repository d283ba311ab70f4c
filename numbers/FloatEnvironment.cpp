#include "numbers/FloatEnvironment.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define KELMORA_X86_CONTROL 1
#include <xmmintrin.h>
#endif

namespace kelmora {

namespace {

#if KELMORA_X86_CONTROL
// x87: every exception masked (bits 0-5), 64-bit precision (bits 8-9), to nearest (bits 10-11).
constexpr std::uint16_t kX87Mask = 0x0F3F;
constexpr std::uint16_t kX87Standard = 0x033F;
// SSE: every exception masked (bits 7-12), to nearest (13-14), no flush-to-zero (15), no
// denormals-are-zero (6).
constexpr std::uint32_t kSseMask = 0xFFC0;
constexpr std::uint32_t kSseStandard = 0x1F80;

std::uint16_t X87Control() {
    std::uint16_t word = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87Control(std::uint16_t word) {
    __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
}

bool IsStandard() {
    return (X87Control() & kX87Mask) == kX87Standard && (_mm_getcsr() & kSseMask) == kSseStandard;
}

void SetStandard() {
    std::feclearexcept(FE_ALL_EXCEPT);
    SetX87Control(static_cast<std::uint16_t>((X87Control() & ~kX87Mask) | kX87Standard));
    _mm_setcsr((_mm_getcsr() & ~kSseMask) | kSseStandard);
}
#elif defined(__aarch64__) && defined(__GNUC__)
// FPCR: flush-to-zero (bit 24), default NaN (25), rounding (22-23) and the trap enables
// (8-12, 15) all clear.
constexpr std::uint64_t kFpcrMask = (1u << 24) | (1u << 25) | (3u << 22) | 0x9F00u;

std::uint64_t Fpcr() {
    std::uint64_t value = 0;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(value));
    return value;
}

bool IsStandard() {
    return (Fpcr() & kFpcrMask) == 0;
}

void SetStandard() {
    const std::uint64_t value = Fpcr() & ~kFpcrMask;
    __asm__ __volatile__("msr fpcr, %0" : : "r"(value) : "memory");
}
#else
// Elsewhere (WebAssembly has one fixed environment) the rounding mode is all there is to set.
bool IsStandard() {
    return std::fegetround() == FE_TONEAREST;
}

void SetStandard() {
    std::fesetround(FE_TONEAREST);
}
#endif

} // namespace

StandardFloatEnvironment::StandardFloatEnvironment() {
    if (IsStandard())
        return;
    changed_ = std::fegetenv(&saved_) == 0;
    SetStandard();
}

StandardFloatEnvironment::~StandardFloatEnvironment() {
    if (changed_)
        std::fesetenv(&saved_);
}

} // namespace kelmora

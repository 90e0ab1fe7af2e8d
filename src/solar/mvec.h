#pragma once
// glibc's vector maths (libmvec), declared by its vector ABI names: four
// doubles in AVX2 registers ('d'), two in SSE registers ('b'). Only where
// the build found it on x86-64. Internal to the sun computations.

#if defined(TAVO_MVEC) && defined(__x86_64__)
#include <immintrin.h>
#define TAVO_MVEC_X86 1

extern "C" {
__m256d _ZGVdN4v_sin(__m256d);
__m256d _ZGVdN4v_cos(__m256d);
__m256d _ZGVdN4v_tan(__m256d);
__m256d _ZGVdN4v_asin(__m256d);
__m256d _ZGVdN4v_acos(__m256d);
__m256d _ZGVdN4v_atan(__m256d);
__m128d _ZGVbN2v_sin(__m128d);
__m128d _ZGVbN2v_cos(__m128d);
__m128d _ZGVbN2v_tan(__m128d);
__m128d _ZGVbN2v_asin(__m128d);
__m128d _ZGVbN2v_acos(__m128d);
__m128d _ZGVbN2v_atan(__m128d);
}
#endif

/*
 * Implements the array functions by dispatch: with glibc's vector maths on x86-64, each function
 * streams the array through libmvec's four-wide AVX2 variant when the processor has AVX2, else its
 * two-wide SSE one; otherwise a plain std loop. The processor checks are cached in function
 * statics shared by the array functions, largo and pulisci. The vector loops step whole vectors,
 * so n must be a multiple of blocco.
 */
#include "solar/vettori.h"

#include <cmath>

#include "solar/mvec.h"

namespace tavo::vettori {
namespace {

#ifdef TAVO_MVEC_X86

// Asked once, on first use: static initialisers may run before the
// processor's features have been read.
bool haavx2()
{
    // The comma operator runs __builtin_cpu_init before the query; the static keeps the answer.
    static const bool si = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return si;
}
bool hafma()
{
    static const bool si = (__builtin_cpu_init(), __builtin_cpu_supports("fma"));
    return si;
}
bool haavx()
{
    static const bool si = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return si;
}

// The target attribute allows 256-bit code here; it is reached only after haavx2 says yes.
template <__m256d (*F)(__m256d)>
__attribute__((target("avx2"))) void largo(const double* x, double* y, int n)
{
    for (int i = 0; i < n; i += 4)
        _mm256_storeu_pd(y + i, F(_mm256_loadu_pd(x + i)));
}

template <__m128d (*F)(__m128d)>
void stretto(const double* x, double* y, int n)
{
    // Two values per call: n = 8 takes four calls of F.
    for (int i = 0; i < n; i += 2)
        _mm_storeu_pd(y + i, F(_mm_loadu_pd(x + i)));
}

__attribute__((target("avx"))) void azzera() { _mm256_zeroupper(); }

#define TAVO_FUNZIONE(nome, f)                                  \
    void nome(const double* x, double* y, int n)                \
    {                                                           \
        if (haavx2())                                            \
            largo<_ZGVdN4v_##f>(x, y, n);                       \
        else                                                    \
            stretto<_ZGVbN2v_##f>(x, y, n);                     \
    }

#else

#define TAVO_FUNZIONE(nome, f)                                  \
    void nome(const double* x, double* y, int n)                \
    {                                                           \
        for (int i = 0; i < n; ++i) y[i] = std::f(x[i]);        \
    }

#endif

}  // namespace

TAVO_FUNZIONE(seno, sin)
TAVO_FUNZIONE(coseno, cos)
TAVO_FUNZIONE(tangente, tan)
TAVO_FUNZIONE(arcoseno, asin)
TAVO_FUNZIONE(arcocoseno, acos)
TAVO_FUNZIONE(arcotangente, atan)

bool largo()
{
#ifdef TAVO_MVEC_X86
    // The four-wide batch needs FMA as well as AVX2.
    return haavx2() && hafma();
#else
    return false;
#endif
}

void pulisci()
{
#ifdef TAVO_MVEC_X86
    if (haavx()) azzera();
#endif
}

}  // namespace tavo::vettori

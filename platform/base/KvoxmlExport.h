#pragma once

// Symbols of the shared library are hidden unless marked with KVOXML_EXPORT.
#if defined(KVOXML_STATIC)
#define KVOXML_EXPORT
#elif defined(_WIN32)
#if defined(KVOXML_BUILDING)
#define KVOXML_EXPORT __declspec(dllexport)
#else
#define KVOXML_EXPORT __declspec(dllimport)
#endif
#else
#define KVOXML_EXPORT __attribute__((visibility("default")))
#endif

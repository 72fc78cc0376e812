// Basic integer types shared by the program and the window service.
//
// The program keeps the 16-bit words of its records as 16-bit types, so
// that wrap-around and sign behave as the panel machinery expects; pointers
// are native pointers.
#pragma once

#include <cstdint>

typedef int16_t s16;
typedef uint16_t u16;
typedef uint8_t u8;
typedef int32_t s32;
typedef uint32_t u32;

struct WINDOW;
struct INEVENT;
struct DMF;
struct FLD;
struct VPB;
struct ARR;
struct DMP;

#pragma once

// ORVANE_FOR_EACH(macro, a, b, ...) expands to `macro(a) macro(b) ...`, for up to 260 arguments.
// Recursion by rescanning is slow to preprocess, so short lists, which are nearly all of them, never reach it.
#define ORVANE_FOR_EACH(m, ...) __VA_OPT__(ORVANE_EACH_1(m, __VA_ARGS__))

#define ORVANE_EACH_1(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_2(m, __VA_ARGS__))
#define ORVANE_EACH_2(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_3(m, __VA_ARGS__))
#define ORVANE_EACH_3(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_4(m, __VA_ARGS__))
#define ORVANE_EACH_4(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_5(m, __VA_ARGS__))
#define ORVANE_EACH_5(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_6(m, __VA_ARGS__))
#define ORVANE_EACH_6(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_7(m, __VA_ARGS__))
#define ORVANE_EACH_7(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_8(m, __VA_ARGS__))
#define ORVANE_EACH_8(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_9(m, __VA_ARGS__))
#define ORVANE_EACH_9(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_10(m, __VA_ARGS__))
#define ORVANE_EACH_10(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_11(m, __VA_ARGS__))
#define ORVANE_EACH_11(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_12(m, __VA_ARGS__))
#define ORVANE_EACH_12(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_13(m, __VA_ARGS__))
#define ORVANE_EACH_13(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_14(m, __VA_ARGS__))
#define ORVANE_EACH_14(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_15(m, __VA_ARGS__))
#define ORVANE_EACH_15(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_16(m, __VA_ARGS__))
#define ORVANE_EACH_16(m, a, ...) m(a) __VA_OPT__(ORVANE_RESCAN(ORVANE_EACH_REST(m, __VA_ARGS__)))

#define ORVANE_EACH_REST(m, a, ...) m(a) __VA_OPT__(ORVANE_EACH_AGAIN ORVANE_PARENTHESES(m, __VA_ARGS__))
#define ORVANE_EACH_AGAIN() ORVANE_EACH_REST
#define ORVANE_PARENTHESES ()
#define ORVANE_RESCAN(...) ORVANE_RESCAN_64(ORVANE_RESCAN_64(ORVANE_RESCAN_64(__VA_ARGS__)))
#define ORVANE_RESCAN_64(...) ORVANE_RESCAN_16(ORVANE_RESCAN_16(ORVANE_RESCAN_16(ORVANE_RESCAN_16(__VA_ARGS__))))
#define ORVANE_RESCAN_16(...) ORVANE_RESCAN_4(ORVANE_RESCAN_4(ORVANE_RESCAN_4(ORVANE_RESCAN_4(__VA_ARGS__))))
#define ORVANE_RESCAN_4(...) ORVANE_RESCAN_1(ORVANE_RESCAN_1(ORVANE_RESCAN_1(ORVANE_RESCAN_1(__VA_ARGS__))))
#define ORVANE_RESCAN_1(...) __VA_ARGS__

// An entry of a list is `name` or `(name, extra)`. ORVANE_ENTRY(plain, pair, entry) expands to `plain(name)` for the
// first form and to `pair(name, extra)` for the second.
#define ORVANE_ENTRY(plain, pair, entry)                                                                               \
    ORVANE_THIRD(ORVANE_COMMA_IF_PAIR entry, ORVANE_AS_PAIR, ORVANE_AS_PLAIN, )(plain, pair, entry)
#define ORVANE_COMMA_IF_PAIR(...) ,
#define ORVANE_THIRD(...) ORVANE_THIRD_OF(__VA_ARGS__)
#define ORVANE_THIRD_OF(first, second, third, ...) third
#define ORVANE_AS_PLAIN(plain, pair, entry) plain(entry)
#define ORVANE_AS_PAIR(plain, pair, entry) pair entry

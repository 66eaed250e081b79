// What test files need on top of the common headers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

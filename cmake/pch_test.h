#pragma once
// What nearly every test includes: the program's common headers and the test framework.
#include "cmake/pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include "TesselImpl.h"

TEST(TaskTable, KeepsTheFirstProcessOfAnIdUntilItIsRemoved) {
    TesselImpl runner;
    runner.AddTask(5, 100);
    runner.AddTask(5, 200);
    runner.AddTask(-3, 40);
    EXPECT_EQ(runner.GetTaskPid(5), 100);

    runner.RemoveTask(5);
    runner.RemoveTask(5);
    EXPECT_EQ(runner.GetTaskPid(5), -1);
    EXPECT_EQ(runner.GetTaskPid(-3), 40);
}

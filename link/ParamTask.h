#pragma once

#include <QString>

enum ParamTaskType : int {
    PARAM_TASK_GET_PARAM = 0,
    PARAM_TASK_SET_PARAM = 1,
    PARAM_TASK_GET_LONG_PARAM = 2,
    PARAM_TASK_SET_LONG_PARAM = 3,
    PARAM_TASK_WAIT = 4,
};

// One request of a ParamDialog list, copied into the dialog by ParamDialog::addTask. The
// buffer behind data must stay valid until ParamDialog::run returns.
struct ParamTask
{
    QString text;              // shown while the task runs
    int type = PARAM_TASK_WAIT;
    int id = 0;                // parameter identifier, or long-parameter identifier (sent as 16 bits)
    void *data = nullptr;      // what a set sends, where a get puts the answer; a set's acknowledged value comes back here
    int size = 0;              // value or block bytes (at most 53 for a set); -1 for a get-long: the size the device reports
    int timeout = 0;           // seconds per reply; 0 sends and goes on at once; a wait's length
    int capacity = 0;          // bytes data can take when size is -1
};

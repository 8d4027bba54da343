// Task.h: the state of an SDK operation when its completion is delivered.
#pragma once

#include <string_view>

namespace sdk {

/// A task is completed once it has run to completion or faulted.
enum class TaskStatus { Running, RanToCompletion, Faulted };

inline bool IsCompleted(TaskStatus status) {
    return status != TaskStatus::Running;
}

inline std::string_view TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Running:
            return "Running";
        case TaskStatus::RanToCompletion:
            return "RanToCompletion";
        case TaskStatus::Faulted:
            return "Faulted";
    }
    return "Running";
}

}  // namespace sdk

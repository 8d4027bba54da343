// ConfigValue.h: one remote setting as the remote-config service returns it, read by type.
#pragma once

#include <string>

#include "engine/core/Trace.h"

namespace sdk {

/// A bool, number or text. The typed readers convert as the game needs: a number reads as a
/// decimal (an integer default 10 reads 10.0); a bool or number reads as its JSON text. A
/// reader that does not fit the value gives false, 0 or the empty text, as does a key the
/// service does not know.
class ConfigValue {
  public:
    ConfigValue() = default;
    explicit ConfigValue(sg::Json value) : value_(std::move(value)) {}

    bool BooleanValue() const { return value_.is_boolean() && value_.get<bool>(); }
    double DoubleValue() const { return value_.is_number() ? value_.get<double>() : 0.0; }
    std::string StringValue() const {
        if (value_.is_string()) return value_.get<std::string>();
        return value_.is_null() ? std::string() : value_.dump();
    }
    /// The stored value (null for a key the service does not know).
    const sg::Json& json() const { return value_; }

  private:
    sg::Json value_;
};

}  // namespace sdk

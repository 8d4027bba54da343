// Asset.h: base of every loaded asset (a level, a panel template, a clip, a skeleton).
#pragma once

#include <string>

namespace sg {

class Asset {
  public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    /// The asset's own name: the last part of its path ("3" for "Levels/3").
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

}  // namespace sg

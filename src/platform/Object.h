// SPDX-License-Identifier: MIT
// The component model's root: objects, components with owners, and event types.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Root of the component model: handlers receive the object that raised them.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A named part of a window. Ownership is plain C++ ownership: the owner only hands on its design
// state.
class TComponent : public TObject {
 public:
  // A component placed on a designed owner is being designed too.
  explicit TComponent(TComponent* OwnerComponent)
      : designing_(OwnerComponent != nullptr && OwnerComponent->Designing()) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string ComponentName) { name_ = std::move(ComponentName); }

  // csDesigning: the component lives in a form designer, not in a running program.
  bool Designing() const { return designing_; }
  void SetDesigning(bool DesignTime) { designing_ = DesignTime; }

 private:
  std::string name_;
  bool designing_;
};

}  // namespace platform

// A callable that knows who it is. Two callbacks are equal when they call the same operation
// on the same receiver (or the same free operation), so the event bus and the delayed
// callbacks can find a handler again to forget it. For reports a callback also tells its
// receiver's display text and its operation's name.
//
//   auto tick = Callback<>::Of(this, &Mixer::OnUpdate, "OnUpdate");   // member operation
//   auto fired = Callback<int>::Of(&Levels::OnProgress, "OnProgress");  // free or static operation
//   auto once = Callback<>::Of([] { ... });                               // equal only to its copies
//
// A receiver that is a scene object or a component is watched: once the engine has deleted
// it the callback does nothing, instead of calling into freed memory.
// Copies are cheap (one shared pointer); the callback never changes after it is made.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/scene/Object.h"

namespace lib {

namespace detail {
// The display text of a receiver: "name (Type)" for engine objects, the type's name otherwise.
std::string DescribeReceiver(const engine::Object& receiver);
std::string DescribeType(const std::type_info& type);
}  // namespace detail

template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;

    template <class R, class Base>
        requires std::is_base_of_v<Base, R>
    static Callback Of(R* receiver, void (Base::*operation)(Args...), std::string operationName) {
        if (receiver == nullptr || operation == nullptr) return {};
        auto target = std::make_shared<Target>();
        target->invoke = &InvokeMember<Base>;
        target->receiver = static_cast<Base*>(receiver);
        target->operationType = typeid(operation);
        static_assert(sizeof(operation) <= kOperationBytes);
        std::memcpy(target->operationBytes.data(), &operation, sizeof(operation));
        if constexpr (std::is_base_of_v<engine::Object, R>) {
            target->receiverText = detail::DescribeReceiver(*receiver);
            target->life = receiver->LifeToken();
        } else {
            target->receiverText = detail::DescribeType(typeid(R));
        }
        target->operationName = std::move(operationName);
        return Callback(std::move(target));
    }

    static Callback Of(void (*operation)(Args...), std::string operationName) {
        if (operation == nullptr) return {};
        auto target = std::make_shared<Target>();
        target->invoke = &InvokeFree;
        target->operationType = typeid(operation);
        static_assert(sizeof(operation) <= kOperationBytes);
        std::memcpy(target->operationBytes.data(), &operation, sizeof(operation));
        target->operationName = std::move(operationName);
        return Callback(std::move(target));
    }

    // Any other callable: it has no receiver and no operation name, and only its own copies
    // are equal to it.
    static Callback Of(Function function) {
        if (!function) return {};
        auto target = std::make_shared<Target>();
        target->function = std::move(function);
        target->invoke = &InvokeFunction;
        target->anonymous = true;
        return Callback(std::move(target));
    }

    explicit operator bool() const { return target_ != nullptr; }

    bool operator==(const Callback& other) const {
        if (target_ == other.target_) return true;
        if (!target_ || !other.target_ || target_->anonymous || other.target_->anonymous) return false;
        return target_->receiver == other.target_->receiver && target_->operationType == other.target_->operationType &&
               target_->operationBytes == other.target_->operationBytes;
    }

    void operator()(Args... args) const {
        if (!target_ || (target_->life && !target_->life->alive)) return;
        target_->invoke(*target_, std::forward<Args>(args)...);
    }

    bool HasReceiver() const { return target_ && target_->receiver != nullptr; }
    const std::string& ReceiverText() const { return target_ ? target_->receiverText : Empty(); }
    const std::string& OperationName() const { return target_ ? target_->operationName : Empty(); }

private:
    // Room for a pointer to a member operation (two words in the common C++ ABIs).
    static constexpr std::size_t kOperationBytes = 2 * sizeof(void*);

    // Everything a call needs sits together, and the call itself is one indirect jump to a
    // small function that knows the operation's kind: sends call many handlers per frame.
    struct Target {
        void (*invoke)(const Target&, Args...) = nullptr;
        void* receiver = nullptr;
        std::array<unsigned char, kOperationBytes> operationBytes{};  // the member or free operation
        std::shared_ptr<engine::Object::Life> life;  // set when the receiver is an engine object
        Function function;                           // the callable of an anonymous callback
        std::type_index operationType = typeid(void);
        bool anonymous = false;
        std::string receiverText;
        std::string operationName;
    };

    template <class R>
    static void InvokeMember(const Target& t, Args... args) {
        void (R::*operation)(Args...);
        std::memcpy(&operation, t.operationBytes.data(), sizeof(operation));
        (static_cast<R*>(t.receiver)->*operation)(std::forward<Args>(args)...);
    }
    static void InvokeFree(const Target& t, Args... args) {
        void (*operation)(Args...);
        std::memcpy(&operation, t.operationBytes.data(), sizeof(operation));
        operation(std::forward<Args>(args)...);
    }
    static void InvokeFunction(const Target& t, Args... args) { t.function(std::forward<Args>(args)...); }

    explicit Callback(std::shared_ptr<const Target> target) : target_(std::move(target)) {}
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const Target> target_;
};

}  // namespace lib

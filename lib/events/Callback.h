// A callable that knows who it is. Two callbacks are equal when they call the same operation
// on the same receiver (or the same free operation), so the event bus and the delayed
// callbacks can find a handler again to forget it. For reports a callback also tells its
// receiver's display text and its operation's name.
//
//   auto tick = Callback<>::Of(this, &Mixer::OnUpdate, "OnUpdate");   // member operation
//   auto fast = Callback<>::Of<&Mixer::OnUpdate>(this, "OnUpdate");   // the same, inlined call
//   auto fired = Callback<int>::Of(&Levels::OnProgress, "OnProgress");  // free or static operation
//   auto once = Callback<>::Of([] { ... });                               // equal only to its copies
//
// A receiver that is a scene object or a component is watched: once the engine has deleted
// it the callback does nothing, instead of calling into freed memory.
// Copies are cheap (one shared pointer); the callback never changes after it is made.
// Naming the operation as a template argument fixes it at compile time, so the call goes
// straight into it (handlers called every frame want this); either form of the same
// operation on the same receiver is the same handler.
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
    // The class a member operation belongs to.
    template <class Operation>
    struct MemberOf;
    template <class Base>
    struct MemberOf<void (Base::*)(Args...)> {
        using Class = Base;
    };

public:
    using Function = std::function<void(Args...)>;

    Callback() = default;

    template <class R, class Base>
        requires std::is_base_of_v<Base, R>
    static Callback Of(R* receiver, void (Base::*operation)(Args...), std::string operationName) {
        return MemberCallback(receiver, operation, std::move(operationName), &InvokeMember<Base>);
    }

    template <auto Operation, class R>
        requires std::is_base_of_v<typename MemberOf<decltype(Operation)>::Class, R>
    static Callback Of(R* receiver, std::string operationName) {
        using Base = typename MemberOf<decltype(Operation)>::Class;
        return MemberCallback(receiver, Operation, std::move(operationName), &InvokeFixed<Base, Operation>);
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
        if (!target_ || !*target_->alive) return;
        target_->invoke(*target_, std::forward<Args>(args)...);
    }

    bool HasReceiver() const { return target_ && target_->receiver != nullptr; }
    // An engine object is described as it is now (it may have been renamed since), a deleted one
    // as it was when the callback was made.
    std::string ReceiverText() const {
        if (!target_) return {};
        if (target_->object != nullptr && *target_->alive) return detail::DescribeReceiver(*target_->object);
        return target_->receiverText;
    }
    const std::string& OperationName() const { return target_ ? target_->operationName : Empty(); }

private:
    // Room for a pointer to a member operation (two words in the common C++ ABIs).
    static constexpr std::size_t kOperationBytes = 2 * sizeof(void*);
    // What a receiver that is not an engine object reads as: alive for good.
    static constexpr bool kAlwaysAlive = true;


    // Everything a call needs sits together, and the call itself is one indirect jump to a
    // small function that knows the operation's kind: sends call many handlers per frame.
    struct Target {
        void (*invoke)(const Target&, Args...) = nullptr;
        void* receiver = nullptr;
        const bool* alive = &kAlwaysAlive;  // the receiver's life flag, read before each call
        std::array<unsigned char, kOperationBytes> operationBytes{};  // the member or free operation
        std::shared_ptr<engine::Object::Life> life;  // set when the receiver is an engine object
        const engine::Object* object = nullptr;      // that object, described while it lives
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
    template <class R, void (R::*Operation)(Args...)>
    static void InvokeFixed(const Target& t, Args... args) {
        (static_cast<R*>(t.receiver)->*Operation)(std::forward<Args>(args)...);
    }
    static void InvokeFree(const Target& t, Args... args) {
        void (*operation)(Args...);
        std::memcpy(&operation, t.operationBytes.data(), sizeof(operation));
        operation(std::forward<Args>(args)...);
    }
    static void InvokeFunction(const Target& t, Args... args) { t.function(std::forward<Args>(args)...); }

    // Both member forms: the operation is kept as bytes for identity, whichever invoker calls it.
    template <class R, class Base>
    static Callback MemberCallback(R* receiver, void (Base::*operation)(Args...), std::string operationName,
                                   void (*invoke)(const Target&, Args...)) {
        if (receiver == nullptr || operation == nullptr) return {};
        auto target = std::make_shared<Target>();
        target->invoke = invoke;
        target->receiver = static_cast<Base*>(receiver);
        target->operationType = typeid(operation);
        static_assert(sizeof(operation) <= kOperationBytes);
        std::memcpy(target->operationBytes.data(), &operation, sizeof(operation));
        if constexpr (std::is_base_of_v<engine::Object, R>) {
            target->receiverText = detail::DescribeReceiver(*receiver);
            target->life = receiver->LifeToken();
            if (target->life) {
                target->alive = &target->life->alive;
                target->object = receiver;
            }
        } else {
            target->receiverText = detail::DescribeType(typeid(R));
        }
        target->operationName = std::move(operationName);
        return Callback(std::move(target));
    }

    explicit Callback(std::shared_ptr<const Target> target) : target_(std::move(target)) {}
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const Target> target_;
};

}  // namespace lib

// The small records both simulated ad networks speak in: errors, paid
// values, rewards, requests, banner sizes and positions, and the event type
// their ad objects raise.
//
//     ad->OnAdPaid.Add([](const AdValue& v) { ... v.CurrencyCode, v.Value ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ads {

struct AdError {
    int Code = 0;
    std::string Message;
    const std::string& GetMessage() const { return Message; }
};

// What one impression earned: a currency code and a value in micros.
struct AdValue {
    std::string CurrencyCode;
    std::int64_t Value = 0;
};

struct Reward {
    std::string Type;
    double Amount = 0.0;
};

struct AdRequest {
    std::vector<std::string> Keywords;
};

struct AdSize {
    int Width = 320;
    int Height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

inline std::string_view EnumName(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return "Top";
        case AdPosition::Bottom: return "Bottom";
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomRight: return "BottomRight";
        case AdPosition::Center: return "Center";
    }
    return "Top";
}

struct InitializationStatus {
    bool Ready = true;
};

// How a network answers the requests made from now on.
struct FillSettings {
    // Share of requests that get an ad, 0..1.
    double fillRate = 1.0;
    // The message of a request that gets none.
    std::string error = "No fill.";
    // Wall-clock seconds from a request to its answer.
    double latencySeconds = 0.5;
};

// A list of handlers raised in the order they were added. Handlers that
// must not outlive their owner check a Ref themselves.
template <class... Args>
class AdEvent {
public:
    void Add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void Raise(Args... args) const {
        // A handler may add handlers; they first run on the next Raise.
        const auto handlers = handlers_;
        for (const auto& handler : handlers) handler(args...);
    }
    bool Empty() const { return handlers_.empty(); }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace platform::ads

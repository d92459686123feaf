#include "engine/device/Reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kIpv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(Reachability, ADefaultRouteThatIsUpMeansTheLocalNetwork) {
    using enum NetworkReachability;
    struct Case {
        const char* name;
        std::string ipv4, ipv6;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {"ipv4 default route", std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         ReachableViaLocalAreaNetwork},
        {"only a subnet route", std::string(kIpv4Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "",
         NotReachable},
        {"default route down", std::string(kIpv4Header) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         NotReachable},
        {"nothing but the header", kIpv4Header, "", NotReachable},
        {"ipv6 default route", kIpv4Header,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
         "00000400 00000002 00000000 00000003     eth0\n",
         ReachableViaLocalAreaNetwork},
        {"ipv6 unreachable default on loopback", kIpv4Header,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
         "ffffffff 00000001 00000000 00200200       lo\n",
         NotReachable},
    };
    for (const auto& c : cases) EXPECT_EQ(Reachability::FromRouteTables(c.ipv4, c.ipv6), c.expected) << c.name;
}

TEST(Reachability, IsASettableValueWithNamesForTheConsole) {
    Reachability::Reset();
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Reachability::Set(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Get(), NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Parse("ReachableViaCarrierDataNetwork"), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(Reachability::Parse("offline"));
    Reachability::Reset();
}

}  // namespace
}  // namespace engine

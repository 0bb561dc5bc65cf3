#include "model/store/network_shape.h"

NetworkShape g_NotedShape;
std::string g_PendingItemData;

void ForgetNetworkShape()
{
    g_NotedShape = NetworkShape{};
    g_PendingItemData.clear();
}

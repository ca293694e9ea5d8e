#pragma once
class GameStateMachine;
class ServicesLocator;

// The registrations of the services, in their fixed order (ServiceRegistrations.cpp).
void RegisterAllServices(ServicesLocator& locator, GameStateMachine* machine);

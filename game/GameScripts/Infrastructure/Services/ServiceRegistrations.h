#pragma once
class GameStateMachine;
class IService;
class ServicesLocator;

// The registrations of the services, in their fixed order (ServiceRegistrations.cpp).
void RegisterAllServices(ServicesLocator& locator, GameStateMachine* machine);
// Whether the service is the progress manager, which saves last.
bool IsProgressManager(IService* service);

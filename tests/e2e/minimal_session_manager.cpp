// SPDX-License-Identifier: MIT
// A minimal X session manager for desktop tests: it accepts XSMP clients and sends them what
// a command on standard input asks for, one command a line, to every client:
//   checkpoint  save yourself, no shutdown (a session saved while it goes on)
//   shutdown    save yourself before a logout
//   cancel      the logout was cancelled (by another client or the user)
//   die         the logout goes ahead: end now
// It prints "address ADDRESS" once listening (the value for SESSION_MANAGER) and then one line
// per client message: "registered", "save-yourself-done 1", "closed", ...

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs one poll loop over standard input, the listening ICE sockets and the accepted connections.
// Input lines go to Command, which sends a message to each client; incoming data goes to
// IceProcessMessages, which calls the functions that NewClient installed. Both lists are shared by
// the loop and those callbacks without a lock, since everything runs on one thread. A connection
// is listed when it is accepted, its client only when NewClient is called, so a connection can be
// without a client for a while.
std::vector<SmsConn> clients;
std::vector<IceConn> connections;

void Say(const std::string& Line) {
  std::printf("%s\n", Line.c_str());
  // Output to a pipe is buffered in blocks, so without the flush a test waiting for this line
  // would not see it in time.
  std::fflush(stdout);
}

// Serves both SmsInitialize and the listeners as their host check, so clients are let in without
// an authentication cookie.
Bool AnyHost(char* /*HostName*/) {
  return True;
}

Status RegisterClient(SmsConn Client, SmPointer, char* /*PreviousId*/) {
  char* id = SmsGenerateClientID(Client);
  const Status status = SmsRegisterClientReply(Client, id);
  // The generated id belongs to the caller, who frees it once the reply is sent.
  std::free(id);
  Say("registered");
  return status;
}

// Permission is granted at once, so a client never waits for another one's dialog to end.
void InteractRequest(SmsConn Client, SmPointer, int DialogType) {
  Say("interact-request " + std::to_string(DialogType));
  SmsInteract(Client);
}

void InteractDone(SmsConn, SmPointer, Bool CancelShutdown) {
  Say("interact-done " + std::to_string(CancelShutdown));
}

// The request is only reported; a save starts when the test sends a command.
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {
  Say("save-yourself-request");
}

void SaveYourselfPhase2Request(SmsConn Client, SmPointer) {
  Say("phase2-request");
  SmsSaveYourselfPhase2(Client);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool Success) {
  Say("save-yourself-done " + std::to_string(Success));
}

// Called from within IceProcessMessages when a client leaves in an orderly way. The client comes
// off the list first, so that no later command is sent to it.
void CloseConnection(SmsConn Client, SmPointer, int Count, char** Reasons) {
  SmFreeReasons(Count, Reasons);
  for (std::size_t i = 0; i < clients.size(); ++i) {
    if (clients[i] == Client) {
      clients.erase(clients.begin() + static_cast<long>(i));
      break;
    }
  }
  // Fetched before SmsCleanUp, which frees the client that holds it.
  IceConn connection = SmsGetIceConnection(Client);
  SmsCleanUp(Client);
  // Without negotiation the close does not wait for the other side to agree.
  IceSetShutdownNegotiation(connection, False);
  IceCloseConnection(connection);
  for (std::size_t i = 0; i < connections.size(); ++i) {
    if (connections[i] == connection) {
      connections.erase(connections.begin() + static_cast<long>(i));
      break;
    }
  }
  Say("closed");
}

// The callback owns what it is given: each property and then the array itself. Nothing is stored,
// which is why GetProperties returns none.
void SetProperties(SmsConn, SmPointer, int Count, SmProp** Properties) {
  for (int i = 0; i < Count; ++i) SmFreeProperty(Properties[i]);
  std::free(Properties);
}

void DeleteProperties(SmsConn, SmPointer, int Count, char** Names) {
  for (int i = 0; i < Count; ++i) std::free(Names[i]);
  std::free(Names);
}

void GetProperties(SmsConn Client, SmPointer) {
  SmsReturnProperties(Client, 0, nullptr);
}

Status NewClient(SmsConn Client, SmPointer, unsigned long* Mask, SmsCallbacks* Callbacks,
                 char** /*FailureReason*/) {
  clients.push_back(Client);
  // Clears the manager data pointers along with the callbacks; the callbacks leave their SmPointer
  // argument unused. Each bit set in Mask below needs its callback filled in here.
  std::memset(Callbacks, 0, sizeof *Callbacks);
  Callbacks->register_client.callback = RegisterClient;
  Callbacks->interact_request.callback = InteractRequest;
  Callbacks->interact_done.callback = InteractDone;
  Callbacks->save_yourself_request.callback = SaveYourselfRequest;
  Callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  Callbacks->save_yourself_done.callback = SaveYourselfDone;
  Callbacks->close_connection.callback = CloseConnection;
  Callbacks->set_properties.callback = SetProperties;
  Callbacks->delete_properties.callback = DeleteProperties;
  Callbacks->get_properties.callback = GetProperties;
  *Mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  return 1;
}

// Also takes "complete", which tells clients that the save is over. An unknown line sends nothing,
// yet "sent" is still printed for it, as it is when no client is connected.
void Command(const std::string& Line) {
  for (SmsConn client : clients) {
    if (Line == "checkpoint") {
      SmsSaveYourself(client, SmSaveBoth, False, SmInteractStyleAny, False);
    } else if (Line == "shutdown") {
      // Differs from a checkpoint only in the shutdown flag, which is True here.
      SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
    } else if (Line == "cancel") {
      SmsShutdownCancelled(client);
    } else if (Line == "die") {
      SmsDie(client);
    } else if (Line == "complete") {
      SmsSaveComplete(client);
    }
  }
  Say("sent " + Line);
}

}  // namespace

int main() {
  char error[256] = "";
  if (!SmsInitialize("stopwatch-tests", "1.0", NewClient, nullptr, AnyHost, sizeof error, error)) {
    std::fprintf(stderr, "SmsInitialize: %s\n", error);
    return 1;
  }
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "IceListenForConnections: %s\n", error);
    return 1;
  }
  for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], AnyHost);
  char* address = IceComposeNetworkIdList(count, listeners);
  Say(std::string("address ") + address);
  std::free(address);

  std::string pending;
  for (;;) {
    // The order fixes the indexes used below: 0 is standard input, 1 to count are the listeners,
    // then come the connections. With two listeners, polled[0] is at waits[3].
    std::vector<pollfd> waits{{STDIN_FILENO, POLLIN, 0}};
    for (int i = 0; i < count; ++i)
      waits.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    // The connections polled: one accepted below has no entry in waits until the next turn.
    const std::vector<IceConn> polled = connections;
    for (IceConn connection : polled) waits.push_back({IceConnectionNumber(connection), POLLIN, 0});
    if (poll(waits.data(), waits.size(), -1) < 0) continue;

    if (waits[0].revents != 0) {
      char buffer[256];
      const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
      // End of input ends the program, so a test can stop it by closing the pipe.
      if (got <= 0) return 0;
      pending.append(buffer, static_cast<std::size_t>(got));
      // A read may bring several lines or part of one: "shutdown\ndi" runs "shutdown" and keeps
      // "di" until the rest arrives.
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        Command(pending.substr(0, end));
        pending.erase(0, end + 1);
      }
    }
    for (int i = 0; i < count; ++i) {
      if (waits[1 + i].revents == 0) continue;
      IceAcceptStatus status;
      IceConn connection = IceAcceptConnection(listeners[i], &status);
      // Accepting only opens the connection; the client's setup messages are handled in later
      // turns, once the connection is polled.
      if (connection != nullptr && status == IceAcceptSuccess) connections.push_back(connection);
    }
    for (std::size_t i = 0; i < polled.size(); ++i) {
      if (waits[1 + count + i].revents == 0) continue;
      if (IceProcessMessages(polled[i], nullptr, nullptr) == IceProcessMessagesIOError) {
        for (std::size_t j = 0; j < connections.size(); ++j) {
          if (connections[j] == polled[i]) {
            connections.erase(connections.begin() + static_cast<long>(j));
            break;
          }
        }
        IceSetShutdownNegotiation(polled[i], False);
        IceCloseConnection(polled[i]);
        Say("lost");
      }
    }
  }
}

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Email;
class Notice;

namespace game {

// The inbox: server mails and the mails the game makes itself, their deletion with the bookkeeping a local mail's
// id asks for, and the server notice shown once in the form its type asks for. Works on the controller that is
// up; without one every operation does nothing.
class Mailbox {
public:
    // Local mails, then server mails, in the model's one reused list.
    static std::vector<Email>& Emails();
    // The server mails; null before the first configuration.
    static std::shared_ptr<std::vector<Email>> NetEmails();
    // The local mails; the mail badge refreshes on the next frame, so code that adds mails needs no refresh of its own.
    static std::vector<Email>& LocalEmailList();
    static std::vector<Email>& ViewedEmails();
    static void AddEmailToViewed(const Email& mail);

    // Removes the mail from every list. With `checkLocalMC` a local mail's id records its reward as taken (a
    // month-card day, the VIP compensation, a purchase feedback, a movie-ticket day), synced and saved at once. A
    // deleted server mail's id is kept, so the next configuration does not bring it back.
    static void DeleteEmail(const Email& email, bool checkLocalMC);
    // The same for a list of the caller's own; one sync and one save at the end.
    static void DeleteEmails(const std::vector<Email>& emails, bool CheckLocakMC);
    // The ids of the combined inbox in order; one empty id when it is empty.
    static std::vector<std::string> GetEmailIDs();

    // The count a purchase-feedback mail carries for a pay order of that many cents; the generator uses it too.
    static int FeedbackCount(std::int64_t cents);

    // Shows the pending notice once: type 0 and 3 in the notice window, types 1 and 2 after a log-out, the saves
    // written and the start-up scene loaded alone.
    static void RefreshNotice();
    static std::shared_ptr<Notice> NoticeInfo();
};

}  // namespace game

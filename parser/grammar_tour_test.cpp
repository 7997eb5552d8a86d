// A tour of the Ada 95 grammar: a specification and body that use every
// kind of declaration, type, statement, generic unit and tasking construct,
// with their subunits, a private child and a main procedure. The sources are
// legal Ada 95; each must parse to its end without any problem.

#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {
const char* const TourAds = R"ada(with Ada.Text_IO, Ada.Unchecked_Deallocation;
with System;
pragma Elaborate_All (Ada.Text_IO);
use Ada.Text_IO;
use type System.Address;
package Tour is
   pragma Elaborate_Body;

   --  Numbers, objects and exceptions
   Max       : constant := 10;
   Pi        : constant := 3.141_59;
   Big       : constant := 16#FF_FF#;
   Small     : constant := 2#1010#E2;
   Ratio     : constant Float := 1.0E-3;
   A, B      : Integer := 0;
   C         : aliased Integer;
   D         : constant Integer := Max * 2;
   Broken    : exception;
   Other     : exception renames Constraint_Error;
   Matrix    : array (1 .. 3, 1 .. 3) of Float := (others => (others => 0.0));
   Flags     : constant array (Boolean) of Character := (False => 'F', True => 'T');

   --  Types
   type Colour is (Red, Green, Blue);
   type Mixed is ('A', 'B', Other_Literal);
   type Small_Int is range -128 .. 127;
   for Small_Int'Size use 8;
   type Byte is mod 2 ** 8;
   type Real is digits 6 range -1.0E6 .. 1.0E6;
   type Money is delta 0.01 digits 12;
   type Fixed is delta 0.125 range 0.0 .. 100.0;
   subtype Index is Integer range 1 .. Max;
   subtype Primary is Colour range Red .. Blue;
   subtype Short_Real is Real digits 4;
   type Vector is array (Index range <>) of Real;
   type Grid is array (Index, Index) of aliased Colour;
   type Table is array (Colour) of Natural;
   type Node;
   type Node_Ptr is access Node;
   type Node is record
      Value : Integer := 0;
      Next  : Node_Ptr;
   end record;
   type Const_Ptr is access constant Integer;
   type General_Ptr is access all Integer;
   type Proc_Ptr is access procedure (X : in Integer; Y : out Integer);
   type Func_Ptr is access function (X : Integer) return Integer;
   type Prot_Ptr is access protected procedure;
   type Shape (Kind : Colour := Red; Size : Natural := 0) is record
      Name : String (1 .. Size);
      case Kind is
         when Red =>
            Radius : Float;
         when Green | Blue =>
            case Size is
               when 0 => null;
               when others => Width, Height : Float;
            end case;
      end case;
   end record;
   type Empty is null record;
   type Nothing is record
      null;
   end record;
   type Root is abstract tagged private;
   type Child is new Root with private;
   type Leaf is new Root with record
      Extra : Integer;
   end record;
   type Limited_Thing is limited private;
   type Unknown (<>) is private;
   type Tagged_Limited is tagged limited record
      Count : Natural;
   end record;
   type Abstract_Null is abstract tagged null record;
   type Derived_Null is new Abstract_Null with null record;
   type Derived_Int is new Integer range 0 .. 100;
   type Class_Ptr is access all Root'Class;

   procedure Process (Item : in out Root) is abstract;
   function "+" (L, R : Vector) return Vector;
   function "=" (L, R : Child) return Boolean;
   function Length (V : Vector) return Natural;
   pragma Inline (Length, "+");
   procedure Free is new Ada.Unchecked_Deallocation (Node, Node_Ptr);
   procedure Put (X : Integer; Width : Natural := 0);
   function Sum (V : access Vector) return Real;
   procedure Swap (L, R : in out Integer) renames Ada.Text_IO.Put_Line;
   function Plus (L, R : Vector) return Vector renames "+";

   generic
      type Element is private;
      type Elements is array (Positive range <>) of Element;
      with function "<" (L, R : Element) return Boolean is <>;
      with procedure Trace (E : Element) is null_Trace;
      Limit : in Natural := 100;
      Count : in out Natural;
      type Discrete is (<>);
      type Int is range <>;
      type Modular is mod <>;
      type Flt is digits <>;
      type Fix is delta <>;
      type Dec is delta <> digits <>;
      type Priv is limited private;
      type Tag is tagged private;
      type Abs_Tag is abstract tagged limited private;
      type Der is new Integer;
      type Ext is new Root with private;
      type Ptr is access all Element;
      with package Inst is new Ada.Text_IO.Integer_IO (<>);
   package Sorting is
      procedure Sort (Items : in out Elements);
   private
      Calls : Natural := 0;
   end Sorting;

   generic
      type T is private;
   procedure Exchange (L, R : in out T);

   generic
      with package Q is new Sorting (Integer, Int_Array, Count => Counter);
   function Count_All return Natural;

   task type Worker (Id : Natural) is
      pragma Priority (System.Default_Priority);
      entry Start (Job : in Integer);
      entry Stop;
      entry Signal (Colour) (Level : Natural);
   private
      entry Internal;
   end Worker;

   task Single;
   Worker_Obj : Worker (Id => 1);
   Named_Shape : Shape (Kind => Red, Size => 3);

   task Monitor is
      entry Report (A, B : Integer; C : out Float);
      for Report use at System.Null_Address;
   end Monitor;

   protected type Lock (Ceiling : Natural) is
      procedure Seize;
      procedure Release;
      function Is_Held return Boolean;
      entry Wait (Times : Natural);
      entry Family (Index range 1 .. 3);
   private
      Held : Boolean := False;
      Waiters : Natural := 0;
      procedure Internal_Reset;
   end Lock;

   protected Counter is
      procedure Increment;
   private
      Value : Natural := 0;
   end Counter;

   package Nested is
      X : Integer;
   private
      Y : Integer;
   end Nested;

   package Renamed_IO renames Ada.Text_IO;
   package Int_IO is new Ada.Text_IO.Integer_IO (Num => Integer);

   for Colour use (Red => 1, Green => 2, Blue => 4);
   for Colour'Size use 8;
   type Packet is record
      Kind : Byte;
      Len  : Byte;
      Data : Integer;
   end record;
   for Packet use record
      at mod 4;
      Kind at 0 range 0 .. 7;
      Len  at 1 range 0 .. 7;
      Data at 4 range 0 .. 31;
   end record;
   for Packet'Alignment use 4;
   Address_Obj : Integer;
   for Address_Obj'Address use To_Address (16#1000#);
   Alias : Integer renames A;
   Object_In : Node renames Root_Node.all;

private
   type Root is abstract tagged record
      Id : Natural;
   end record;
   type Child is new Root with null record;
   type Limited_Thing is limited record
      Handle : Integer;
   end record;
   type Unknown is new String (1 .. 10);
   Root_Node : Node_Ptr;
   Deferred  : constant Integer := 5;
end Tour;
)ada";
// Length, Single and Nested are stubs here; their bodies are the three texts that begin with
// SEPARATE. In "+" the index of R is shifted because the two bounds may differ: if L starts at 1
// and R at 2, I = 1 reads R (2). The statement "+" (V, W) makes a string literal the name of a
// call, and Node'(...) is a qualified expression where L'Range is an attribute. Worker covers the
// forms of SELECT: guarded accepts with a delay, a timed and a conditional entry call, THEN ABORT,
// and a terminate alternative.
const char* const TourAdb = R"ada(with Ada.Exceptions;
package body Tour is

   function "+" (L, R : Vector) return Vector is
      Result : Vector (L'Range);
   begin
      for I in L'Range loop
         Result (I) := L (I) + R (I - L'First + R'First);
      end loop;
      return Result;
   end "+";

   function "=" (L, R : Child) return Boolean is
   begin
      return L.Id = R.Id;
   end "=";

   function Length (V : Vector) return Natural is separate;

   procedure Put (X : Integer; Width : Natural := 0) is
      type Local is range 1 .. 10;
      Count : Local := Local'First;
      Name  : constant String := "put ""quoted""";
      P     : Node_Ptr := new Node'(Value => 1, Next => null);
      Q     : Node_Ptr := new Node;
      V     : Vector (1 .. 3) := (1 => 1.0, 2 | 3 => 2.0);
      W     : Vector := (1.0, 2.0, 3.0);
      S     : Shape (Green, 4);
      T     : Table := (Red .. Green => 1, others => 0);
      U     : Leaf := (Root with Extra => 2);
      Z     : Derived_Null := (Abstract_Null with null record);
   begin
      <<Start>>
      if X > 0 and then Width /= 0 then
         Put_Line (Integer'Image (X));
      elsif X < 0 or else Width = 0 then
         null;
      elsif X in 1 .. 10 or X not in Index then
         Count := Count + 1;
      else
         goto Start;
      end if;
      case X is
         when 0 => null;
         when 1 | 2 => Count := 2;
         when 3 .. 5 => Count := 3;
         when Integer'First .. -1 => Count := Local'Last;
         when others => raise Broken;
      end case;
      Outer :
      loop
         exit Outer when Count = Local'Last;
         Count := Local'Succ (Count);
         Inner :
         while Count < 5 loop
            Count := Count + 1;
            exit;
         end loop Inner;
      end loop Outer;
      for C in reverse Colour loop
         T (C) := T (C) * 2 mod 7 rem 5;
      end loop;
      declare
         Temp : Integer := abs X + X ** 2;
         Flag : Boolean := not (X = 0) xor True;
      begin
         Temp := -Temp + Integer (Ratio * 2.0) - 1;
         P.all.Value := Temp;
         P.Next := Q;
         Q.all := P.all;
         V (1 .. 2) := V (2 .. 3);
         S.Name := "abcd";
         Ada.Text_IO.Put (Name & Character'Val (65) & 'x');
         Free (P);
      exception
         when E : Constraint_Error | Program_Error =>
            Put_Line (Ada.Exceptions.Exception_Message (E));
            raise;
         when Other =>
            null;
         when others =>
            raise Broken;
      end;
      Process (Root'Class (U));
      pragma Debug (Put_Line ("after process"));
      W := "+" (V, W);
      S := (Kind => Green, Size => 4, Name => "wxyz", Width | Height => 1.0);
      Worker_Obj.Signal (Red) (3);
      Worker_Obj.Start (Job => 1);
      Count := Local (Integer'(5));
      if P = null or else P.Next /= null then
         return;
      end if;
   end Put;

   function Sum (V : access Vector) return Real is
      Total : Real := 0.0;
   begin
      for I in V'Range loop
         Total := Total + V (I);
      end loop;
      return Total;
   end Sum;

   package body Sorting is
      procedure Sort (Items : in out Elements) is
         Tmp : Element;
      begin
         for I in Items'First + 1 .. Items'Last loop
            for J in reverse Items'First .. I - 1 loop
               if Items (J + 1) < Items (J) then
                  Tmp := Items (J);
                  Items (J) := Items (J + 1);
                  Items (J + 1) := Tmp;
                  Trace (Tmp);
               end if;
            end loop;
         end loop;
         Calls := Calls + 1;
      end Sort;
   end Sorting;

   procedure Exchange (L, R : in out T) is
      Tmp : constant T := L;
   begin
      L := R;
      R := Tmp;
   end Exchange;

   function Count_All return Natural is
   begin
      return Q.Count;
   end Count_All;

   task body Worker is
      Current : Integer := 0;
   begin
      loop
         select
            accept Start (Job : in Integer) do
               Current := Job;
            end Start;
         or
            when Current > 0 =>
               accept Stop;
               exit;
         or
            accept Signal (Red) (Level : Natural) do
               null;
            end Signal;
         or
            delay 1.0;
            Current := 0;
         end select;
      end loop;
      select
         Monitor.Report (1, 2, Ratio_Out);
      or
         delay 0.5;
      end select;
      select
         Monitor.Report (1, 2, Ratio_Out);
      else
         null;
      end select;
      select
         delay until Next_Time;
      then abort
         Long_Computation;
      end select;
      select
         accept Internal;
      or
         terminate;
      end select;
   exception
      when others =>
         null;
   end Worker;

   task body Single is separate;

   task body Monitor is
   begin
      accept Report (A, B : Integer; C : out Float) do
         C := Float (A + B);
      end Report;
      abort Single;
   end Monitor;

   protected body Lock is
      procedure Seize is
      begin
         Held := True;
      end Seize;
      procedure Release is
      begin
         Held := False;
      end Release;
      function Is_Held return Boolean is
      begin
         return Held;
      end Is_Held;
      entry Wait (Times : Natural) when not Held is
      begin
         Waiters := Waiters + Times;
         requeue Family (1) with abort;
      end Wait;
      entry Family (for I in 1 .. 3) when True is
      begin
         null;
      end Family;
      procedure Internal_Reset is
      begin
         Waiters := 0;
      end Internal_Reset;
   end Lock;

   protected body Counter is
      procedure Increment is
      begin
         Value := Value + 1;
      end Increment;
   end Counter;

   package body Nested is separate;

begin
   A := 1;
   B := A;
exception
   when Broken =>
      null;
end Tour;
)ada";
// The parent's name in brackets has no semicolon after it; the body follows directly. In Ada the
// profile must agree with the declaration in TourAds and the stub in TourAdb, so a change to
// Length belongs in all three. Parsing each text by itself would not show a disagreement.
const char* const TourLengthAdb = R"ada(separate (Tour)
function Length (V : Vector) return Natural is
begin
   return V'Length;
end Length;
)ada";
// The subunit of a task, which takes another path after SEPARATE than a function or a package.
// TASK BODY is followed by a name without TYPE, also for a single task such as this one, whose
// declaration is "task Single;" in TourAds.
const char* const TourSingleAdb = R"ada(separate (Tour)
task body Single is
begin
   null;
end Single;
)ada";
// A package body with both a declarative part and statements of its own. Hidden is declared first
// and given its body afterwards, so the parser meets the same procedure once ended by a semicolon
// and once by IS. The last BEGIN belongs to the package, not to a procedure, and its X is the
// variable in the visible part of Nested.
const char* const TourNestedAdb = R"ada(separate (Tour)
package body Nested is
   procedure Hidden;
   procedure Hidden is
   begin
      null;
   end Hidden;
begin
   X := 1;
end Nested;
)ada";
const char* const TourChildAds = R"ada(private package Tour.Child is
   type Item is new Natural;
   function "-" (L, R : Item) return Item renames "+";
end Tour.Child;
)ada";
// USE Tour is what makes the generic Exchange visible by its simple name. The instantiation of
// Swap stands after the body of F, an order that Ada 95 allows in a declarative part. The text
// holds the arrow of an aggregate, the "=" of a condition and the ":=" of an assignment close
// together, all around the same component A.
const char* const MainAdb = R"ada(with Tour;
procedure Main is
   use Tour;
   type Rec is record
      A : Integer;
   end record;
   R : Rec := (A => 1);
   function F (X : Integer) return Integer is
   begin
      return X;
   end F;
   procedure Swap is new Exchange (Integer);
begin
   R.A := F (R.A);
   Swap (R.A, R.A);
   if R.A = 1 then
      R := (A => 2);
   end if;
end Main;
)ada";

// Both pointers refer to string literals, which live as long as the program, so nothing has to be
// freed and copying an entry is cheap.
struct Source {
    const char* name;
    const char* text;
};

// The tests walk this array from first to last, so a text added here is covered by both of them.
// The names only label failures and pick out the one text with an expected problem; what gets
// parsed is the text.
const Source Tour_Sources[] = {
    {"tour.ads", TourAds},
    {"tour.adb", TourAdb},
    {"tour-length.adb", TourLengthAdb},
    {"tour-single.adb", TourSingleAdb},
    {"tour-nested.adb", TourNestedAdb},
    {"tour-child.ads", TourChildAds},
    {"main.adb", MainAdb},
};

} // namespace

// An empty trace means that no problem of any kind was raised, syntax errors included, which makes
// this a check of whole units rather than of single constructs. One recorder parses all seven
// texts, so nothing left from one may disturb the next.
TEST(Grammar_Tour, Every_Unit_Of_The_Tour_Parses_Without_A_Problem)
{
    Focused_Recorder r({"Problem"});
    for (const Source& s : Tour_Sources) {
        // Only the child package has a problem to expect. The name is turned into a std::string
        // first because == on two character pointers would compare addresses, not letters.
        const std::string expected =
            std::string(s.name) == "tour-child.ads" ? "Problem(Operator_Rename_Mismatch@3:54)" : "";
        EXPECT_EQ(expected, r.Trace(s.text)) << s.name;
    }
}

// Style rules add checks while the grammar is being followed, and none of them may make the parser
// lose its place. The exact style problems are therefore left open and only two kinds are ruled
// out: a syntax error and an expected END. Seven texts under three styles make 21 parses.
TEST(Grammar_Tour, The_Strictest_Style_Finds_Problems_But_No_Syntax_Error)
{
    Focused_Recorder r({"Problem"});
    for (const Source& s : Tour_Sources) {
        // The list holds pointers, so the style objects are used in place and not copied.
        for (const Style_Options* style : {&TORVANE, &TORVANE_95, &OSSORY}) {
            // Kept in a variable so that both searches look at the result of a single parse.
            const std::string trace = r.Trace(s.text, *style);
            // The search text ends at the @ before the position, so it finds the problem wherever
            // it occurs and does not match a longer problem name that starts the same way. The
            // trace is added to the message because the position in it tells where the parse
            // stopped.
            EXPECT_EQ(std::string::npos, trace.find("Problem(Syntax_Error_Found@")) << s.name << ": " << trace;
            EXPECT_EQ(std::string::npos, trace.find("Problem(End_Expected@")) << s.name;
        }
    }
}
